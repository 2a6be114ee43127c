#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <string>

namespace Kelmora::Integrations {

// What the integrations need from the game; implemented by the game.
class IIntegrationDataProvider {
public:
    virtual ~IIntegrationDataProvider() = default;

    // The customer user id; empty when there is none.
    virtual Engine::Task<std::string> FetchUserId(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Integrations

ENGINE_TYPE_NAME(Kelmora::Integrations::IIntegrationDataProvider, "Kelmora.Integrations.IIntegrationDataProvider")
