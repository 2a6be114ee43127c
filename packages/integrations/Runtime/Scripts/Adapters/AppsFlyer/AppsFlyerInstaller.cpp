/*
 * Decides which class answers for IAppsFlyer. The base's InstallBindings calls one of these two
 * methods and then binds IIntegration through IAppsFlyer, so each of them has to bind that
 * interface.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerInstaller.h"

#include "engine/di/DiContainer.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerIntegration.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerIntegrationStub.h"

namespace Kelmora::Integrations::Adapters::AppsFlyer {

void AppsFlyerInstaller::InstallBuildIntegration() {
    Container().Bind<IAppsFlyer>().To<AppsFlyerIntegration>().AsSingle();
}

void AppsFlyerInstaller::InstallEditorIntegration() {
    Container().Bind<IAppsFlyer>().To<AppsFlyerIntegrationStub>().AsSingle();
}

} // namespace Kelmora::Integrations::Adapters::AppsFlyer
