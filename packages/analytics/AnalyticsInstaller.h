#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"
#include "packages/analytics/IAnalyticsSettings.h"

#include <memory>

namespace Kelmora::Analytics {

// Builds the analytics package in a child container with a kernel of its own, each single: the
// settings instance as IAnalyticsSettings, AnalyticsNetwork, KelmoralyticEventDataFactory,
// AnalyticsService (its interfaces, its hooks and itself), the typed storages of the profile and of the
// queue on the persistent data folder, and AndroidAdvertisingIdProvider as IAdvertisingIdProvider (on
// every platform). Exports IAnalyticsService, single, and the child's kernel, cached, so the service's
// per-frame and clean-up hooks run with the installing container's. The network client, the focus
// service, the version code and the Session token come from the installing container or its parents.
class AnalyticsInstaller : public Engine::DI::Installer {
public:
    explicit AnalyticsInstaller(std::shared_ptr<IAnalyticsSettings> analyticsSettings);

    void InstallBindings() override;

private:
    std::shared_ptr<IAnalyticsSettings> analyticsSettings;
};

} // namespace Kelmora::Analytics

ENGINE_TYPE_NAME(Kelmora::Analytics::AnalyticsInstaller, "Kelmora.Analytics.AnalyticsInstaller")
