#pragma once

#include "engine/di/Fwd.h"

namespace Engine::DI {

class ExtraArguments;

// A component whose Construct the contexts and factories call before its Awake. Components get it by
// deriving DI::Injectable<Self> (engine/di/Injectable.h), which states nothing else.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    // Calls Construct with resolved dependencies (and `arguments`), once; later calls do nothing.
    virtual void InjectDependencies(DiContainer& container, ExtraArguments* arguments) = 0;
    virtual bool DependenciesInjected() const = 0;
};

} // namespace Engine::DI
