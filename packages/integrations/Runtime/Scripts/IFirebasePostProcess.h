#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::Integrations {

// A step the app-services integration runs once the SDK is ready; implemented by the game.
class IFirebasePostProcess {
public:
    virtual ~IFirebasePostProcess() = default;

    virtual Engine::Task<void> PostProcessAsync(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Integrations

ENGINE_TYPE_NAME(Kelmora::Integrations::IFirebasePostProcess, "Kelmora.Integrations.IFirebasePostProcess")
