#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::Integrations {

// Starts every integration.
class IIntegrationsInitializer {
public:
    virtual ~IIntegrationsInitializer() = default;

    // True when every integration reports IsInitialized.
    virtual bool IsInitialize() const = 0;
    virtual Engine::Task<void> InitializeAsync(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Integrations

ENGINE_TYPE_NAME(Kelmora::Integrations::IIntegrationsInitializer, "Kelmora.Integrations.IIntegrationsInitializer")
