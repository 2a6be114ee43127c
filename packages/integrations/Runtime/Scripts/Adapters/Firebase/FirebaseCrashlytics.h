#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebaseInitializer.h"
#include "packages/integrations/Runtime/Scripts/CrashReporting/ICrashReporting.h"

#include <memory>

namespace Kelmora::Integrations::Adapters::Firebase {

// Switches crash collection on once the shared dependency check says the SDK is ready, and logs the
// outcome either way.
class FirebaseCrashlytics : public CrashReporting::ICrashReporting {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IFirebaseInitializer>>;

    explicit FirebaseCrashlytics(std::shared_ptr<IFirebaseInitializer> initializer);

    Engine::Task<void> InitializeReportingAsync(Engine::CancellationToken token) override;

private:
    static Engine::Task<void> Start(std::shared_ptr<IFirebaseInitializer> initializer, Engine::CancellationToken token);

    std::shared_ptr<IFirebaseInitializer> initializer;
};

} // namespace Kelmora::Integrations::Adapters::Firebase

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::Firebase::FirebaseCrashlytics,
                 "Kelmora.Integrations.Adapters.Firebase.FirebaseCrashlytics")
