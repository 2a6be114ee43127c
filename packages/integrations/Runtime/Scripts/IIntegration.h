#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::Integrations {

// One outside SDK, wrapped: started once, then reports whether it is running.
class IIntegration {
public:
    virtual ~IIntegration() = default;

    virtual bool IsInitialized() const = 0;
    virtual Engine::Task<void> InitializeAsync(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Integrations

ENGINE_TYPE_NAME(Kelmora::Integrations::IIntegration, "Kelmora.Integrations.IIntegration")
