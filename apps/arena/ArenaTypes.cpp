/*
 * Calls the registration function of each package and game module the app uses, then names the few
 * types that are registered from here directly. It holds no state of its own: the result is
 * whatever those calls leave in the engine's type registry. The calls run one after another, and
 * nothing is returned to the caller.
 */
#include "apps/arena/ArenaTypes.h"

#include "Art/GenericPack/0_Core/LA_ResetTransform.h"
#include "Scripts/Connection/RegisterConnectionTypes.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Haptics/HapticPanelController.h"
#include "Scripts/Integrations/RegisterIntegrationTypes.h"
#include "Scripts/Launcher/RegisterLauncherTypes.h"
#include "Scripts/Loading/RegisterLoadingTypes.h"
#include "Scripts/MainSystemsInstaller.h"
#include "UI/Common/Animations/InfiniteUIBackground.h"
#include "engine/assets/TypeRegistry.h"
#include "packages/addressable-assets/Runtime/RegisterAddressableTypes.h"
#include "packages/backend/Runtime/RegisterBackendTypes.h"
#include "packages/data-storage/Runtime/DataStorageTypes.h"
#include "packages/inputsystem/Runtime/Scripts/InputSystemTypes.h"
#include "packages/network-client/Runtime/RegisterNetworkClientTypes.h"
#include "packages/dravik/Runtime/Panels/DravikPanelTypes.h"
#include "packages/dravik/Runtime/Scripts/DravikTypes.h"
#include "packages/dravik/Runtime/Scripts/PanelControllerTypes.h"
#include "packages/obek/Runtime/RegisterObekTypes.h"
#include "packages/ui/Runtime/WindowsSystem/UiTypes.h"

namespace Arena {

void RegisterArenaTypes() {
    Kelmora::UI::UiTypes::Register();
    Kelmora::InputSystem::InputSystemTypes::Register();
    Kelmora::DataStorage::DataStorageTypes::Register();
    Kelmora::AudioModule::RegisterObekTypes();
    Game::Gameplay::RegisterGameplayTypes();
    Game::Loading::RegisterLoadingTypes();
    Kelmora::NetworkClient::RegisterNetworkClientTypes();
    Kelmora::Backend::RegisterBackendTypes();
    Kelmora::AddressableAssets::RegisterAddressableTypes();
    Game::Connection::RegisterConnectionTypes();
    Game::Launcher::RegisterLauncherTypes();
    Game::Integrations::RegisterIntegrationTypes();
    // These types are listed one by one with the registry itself rather than through a module's
    // registration function, so another such type has to be added here by hand.
    Engine::TypeRegistry::Register<Game::MainSystemsInstaller>();
    Engine::TypeRegistry::Register<InfiniteUIBackground, LA_ResetTransform>();
    Kelmora::Dravik::DravikTypes::Register();
    Kelmora::Dravik::Panels::DravikPanelTypes::Register();
    // The panel controller is a game class handed to the package's registration as a template
    // argument, so this call is where the two meet.
    Kelmora::Dravik::PanelControllerTypes::Register<Game::Haptics::HapticPanelController>();
}

} // namespace Arena
