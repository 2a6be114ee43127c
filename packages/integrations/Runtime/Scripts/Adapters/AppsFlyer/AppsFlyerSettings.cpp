/*
 * Describes the key fields to the engine by name and binds the settings object under its concrete
 * type, the one AppsFlyerIntegration asks for.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerSettings.h"

#include "engine/assets/TypeDescription.h"
#include "engine/di/DiContainer.h"

namespace Kelmora::Integrations::Adapters::AppsFlyer {

void AppsFlyerSettings::Describe(Engine::TypeDescription<AppsFlyerSettings>& type) {
    type.Base<IntegrationSettings>()
        .Field("devKey", &AppsFlyerSettings::devKey)
        .Field("appId", &AppsFlyerSettings::appId);
}

void AppsFlyerSettings::BindAsConcreteType(Engine::DI::DiContainer& container,
                                           std::shared_ptr<IntegrationSettings> self) {
    // The cast is unchecked, so self must really be an AppsFlyerSettings; the result shares
    // ownership with self.
    container.Bind<AppsFlyerSettings>().FromInstance(std::static_pointer_cast<AppsFlyerSettings>(self)).AsSingle();
}

} // namespace Kelmora::Integrations::Adapters::AppsFlyer
