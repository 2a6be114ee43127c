/*
 * Holds the adapter installers as plain function pointers, so a caller can run each on its
 * container without knowing the installer types.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/AdapterInstallers.h"

#include "engine/di/DiContainer.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerInstaller.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/FirebaseInstaller.h"

namespace Kelmora::Integrations::Adapters {

namespace {

// Each instantiation has the AdapterInstallerEntry signature, which lets its address stand in the
// list.
template <class TInstaller>
void Install(Engine::DI::DiContainer& container) {
    container.Install<TInstaller>();
}

} // namespace

const std::vector<AdapterInstallerEntry>& AdapterInstallers() {
    static const std::vector<AdapterInstallerEntry> installers = {
        &Install<AppsFlyer::AppsFlyerInstaller>,
        &Install<Firebase::FirebaseInstaller>,
    };
    return installers;
}

} // namespace Kelmora::Integrations::Adapters
