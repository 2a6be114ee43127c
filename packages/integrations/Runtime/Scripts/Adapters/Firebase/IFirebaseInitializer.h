#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::Integrations::Adapters::Firebase {

// The app-services SDK's dependency check, shared by everyone who needs the SDK ready.
class IFirebaseInitializer {
public:
    virtual ~IFirebaseInitializer() = default;

    virtual bool IsInitialized() const = 0;
    // True when the SDK is ready.
    virtual Engine::Task<bool> InitializeAsync(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Integrations::Adapters::Firebase

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer,
                 "Kelmora.Integrations.Adapters.Firebase.IFirebaseInitializer")
