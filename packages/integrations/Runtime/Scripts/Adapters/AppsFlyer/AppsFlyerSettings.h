#pragma once

#include "engine/core/TypeName.h"
#include "packages/integrations/Runtime/Scripts/IntegrationSettings.h"

#include <string>

namespace Kelmora::Integrations::Adapters::AppsFlyer {

// The attribution SDK's keys, set in the editor (creation menu "Kelmora/Integration/Settings/AppsFlyer",
// default name "AppsFlyerSettings").
class AppsFlyerSettings : public IntegrationSettings {
public:
    static void Describe(Engine::TypeDescription<AppsFlyerSettings>& type);

    void BindAsConcreteType(Engine::DI::DiContainer& container, std::shared_ptr<IntegrationSettings> self) override;

    std::string devKey;
    std::string appId;
};

} // namespace Kelmora::Integrations::Adapters::AppsFlyer

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerSettings,
                 "Kelmora.Integrations.Adapters.AppsFlyer.AppsFlyerSettings")
