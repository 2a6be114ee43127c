/*
 * Binds the Firebase interfaces for a device or for the editor. On a device, three classes
 * cooperate through one initializer; in the editor, one stub plays all the roles.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseInstaller.h"

#include "engine/di/DiContainer.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseCrashlytics.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseInitializer.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseIntegration.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseIntegrationStub.h"

#include <memory>

namespace Kelmora::Integrations::Adapters::Firebase {

namespace {

// Going through IFirebase yields the instance bound there rather than a second stub. The dynamic
// cast gives null if IFirebase is bound to some other class.
std::shared_ptr<FirebaseIntegrationStub> StubOf(Engine::DI::DiContainer& container) {
    return std::dynamic_pointer_cast<FirebaseIntegrationStub>(container.Resolve<std::shared_ptr<IFirebase>>());
}

} // namespace

void FirebaseInstaller::InstallBuildIntegration() {
    // Single matters here: FirebaseIntegration and FirebaseCrashlytics then await the same
    // dependency check instead of each starting one.
    Container().Bind<IFirebaseInitializer>().To<FirebaseInitializer>().AsSingle();
    Container().Bind<IFirebase>().To<FirebaseIntegration>().AsSingle();
    Container().Bind<CrashReporting::ICrashReporting>().To<FirebaseCrashlytics>().AsSingle();
}

void FirebaseInstaller::InstallEditorIntegration() {
    Container().Bind<IFirebase>().To<FirebaseIntegrationStub>().AsSingle();
    // The lambda runs on resolution, not during installation.
    Container().Bind<IFirebaseInitializer>().FromMethod([](Engine::DI::DiContainer& container) { return StubOf(container); }).AsCached();
    Container().Bind<CrashReporting::ICrashReporting>().FromMethod([](Engine::DI::DiContainer& container) { return StubOf(container); }).AsCached();
}

} // namespace Kelmora::Integrations::Adapters::Firebase
