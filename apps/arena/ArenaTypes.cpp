#include "apps/arena/ArenaTypes.h"

#include "Art/GenericPack/0_Core/LA_ResetTransform.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Haptics/HapticPanelController.h"
#include "Scripts/Loading/RegisterLoadingTypes.h"
#include "Scripts/Settings/SettingsInstaller.h"
#include "UI/Common/Animations/InfiniteUIBackground.h"
#include "apps/arena/ArenaAppInstaller.h"
#include "apps/arena/StartupScreenSteps.h"
#include "apps/arena/Heartbeat.h"
#include "apps/arena/InputInstaller.h"
#include "apps/arena/Spinner.h"
#include "apps/arena/TapLogger.h"
#include "apps/arena/TemporaryBackendInstaller.h"
#include "apps/arena/WindowsInstaller.h"
#include "engine/assets/TypeRegistry.h"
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
    Engine::TypeRegistry::Register<Spinner, Heartbeat, WindowsInstaller>();
    Engine::TypeRegistry::Register<InputInstaller, TapLogger, Game::Settings::SettingsInstaller>();
    Game::Gameplay::RegisterGameplayTypes();
    Game::Loading::RegisterLoadingTypes();
    Kelmora::NetworkClient::RegisterNetworkClientTypes();
    Kelmora::Backend::RegisterBackendTypes();
    Engine::TypeRegistry::Register<ArenaAppInstaller, StartupScreenSteps, TemporaryBackendInstaller>();
    Engine::TypeRegistry::Register<InfiniteUIBackground, LA_ResetTransform>();
    Kelmora::Dravik::DravikTypes::Register();
    Kelmora::Dravik::Panels::DravikPanelTypes::Register();
    Kelmora::Dravik::PanelControllerTypes::Register<Game::Haptics::HapticPanelController>();
}

} // namespace Arena
