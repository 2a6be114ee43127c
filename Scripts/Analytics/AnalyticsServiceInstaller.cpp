/*
 * Makes the container hand out one shared MainAnalyticEventsSender through the interfaces listed
 * in that class's Interfaces alias.
 */
#include "Scripts/Analytics/AnalyticsServiceInstaller.h"

#include "Scripts/Analytics/MainAnalyticEventsSender.h"

#include "engine/di/DiContainer.h"

namespace Game::Analytics {

void AnalyticsServiceInstaller::InstallBindings() {
    Container().BindInterfacesTo<MainAnalyticEventsSender>().AsSingle();
}

} // namespace Game::Analytics
