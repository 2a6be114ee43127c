/*
 * Ties crash collection to the Firebase dependency check. It awaits the injected initializer
 * instead of touching the SDK first, and a false result leaves the collection setting as it was.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseCrashlytics.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/sdk/AppServicesSdk.h"

#include <utility>

namespace Kelmora::Integrations::Adapters::Firebase {

FirebaseCrashlytics::FirebaseCrashlytics(std::shared_ptr<IFirebaseInitializer> initializer)
    : initializer(std::move(initializer)) {
    if (!this->initializer)
        throw Engine::ArgumentNullException("initializer");
}

// Start is static and receives its own shared pointer, so the wait does not depend on this object
// staying alive.
Engine::Task<void> FirebaseCrashlytics::InitializeReportingAsync(Engine::CancellationToken token) {
    return Start(initializer, std::move(token));
}

Engine::Task<void> FirebaseCrashlytics::Start(std::shared_ptr<IFirebaseInitializer> initializer,
                                              Engine::CancellationToken token) {
    // An exception from the check, cancellation included, leaves through this await, and then the
    // log line is not written either.
    const bool ready = co_await initializer->InitializeAsync(token);
    if (ready)
        Engine::Sdk::AppServicesSdk::Current().Crashlytics().SetCrashlyticsCollectionEnabled(true);
    Engine::Debug::Log(Engine::Format("Firebase Crashlytics инициализирована {0}", ready));
}

} // namespace Kelmora::Integrations::Adapters::Firebase
