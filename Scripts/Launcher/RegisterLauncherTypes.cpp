/*
 * Gathers the launcher's registrations into one call: the terms types, then the ads types, then
 * the installer, registered directly.
 */
#include "Scripts/Launcher/RegisterLauncherTypes.h"

#include "Scripts/Launcher/BootstrapInstaller.h"
#include "Scripts/Launcher/EULA/RegisterEulaTypes.h"

#include "packages/ads/Runtime/RegisterAdsTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace Game::Launcher {

void RegisterLauncherTypes() {
    EULA::RegisterEulaTypes();
    Kelmora::Ads::RegisterAdsTypes();
    Engine::TypeRegistry::Register<BootstrapInstaller>();
}

} // namespace Game::Launcher
