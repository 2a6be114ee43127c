#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"

namespace Game::Analytics {

// Binds MainAnalyticEventsSender to its interfaces, single. The analytics service, the user id provider,
// the settings, the skin selection and the location provider come from the installing container.
class AnalyticsServiceInstaller : public Engine::DI::Installer {
public:
    void InstallBindings() override;
};

} // namespace Game::Analytics

ENGINE_TYPE_NAME(Game::Analytics::AnalyticsServiceInstaller, "Game.Analytics.AnalyticsServiceInstaller")
