/*
 * Opens the in-round settings window and passes it the round's controller. Injection arrives
 * through InjectDependencies, which runs once and has Construction call Construct; OpenWindow then
 * works from the two members Construct stored.
 */
#include "Scripts/UI/Settings/SettingsPlayscreenButton.h"

#include "Scripts/Gameplay/State/GameStateController.h"
#include "Scripts/UI/Settings/SettingsPlayscreenWindow.h"

#include "engine/assets/TypeDescription.h"
#include "engine/di/Construction.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::UI::Settings {

// No editor fields: both references come from injection.
void SettingsPlayscreenButton::Describe(Engine::TypeDescription<SettingsPlayscreenButton>&) {}

void SettingsPlayscreenButton::RegisterPersistentMethods() {
    Engine::UI::PersistentMethods::Register<SettingsPlayscreenButton>("OpenWindow",
                                                                      &SettingsPlayscreenButton::OpenWindow);
}

void SettingsPlayscreenButton::InjectDependencies(Engine::DI::DiContainer& container,
                                                  Engine::DI::ExtraArguments* arguments) {
    if (injected)
        return;
    // Set before Construct is called, so a nested call during resolving returns at once.
    injected = true;
    // The extra arguments are passed on with the container, so both can supply Construct's
    // parameters.
    Engine::DI::Construction<SettingsPlayscreenButton>::CallMethod(*this, container, arguments);
}

void SettingsPlayscreenButton::Construct(Kelmora::UI::WindowsSystem::WindowManager* manager,
                                         std::shared_ptr<Gameplay::GameStateController> controller) {
    windowManager = manager;
    gameStateController = std::move(controller);
}

void SettingsPlayscreenButton::OpenWindow() {
    // Without a manager the press is ignored. Otherwise each press builds new Data that shares
    // ownership of the controller.
    if (Kelmora::UI::WindowsSystem::WindowManager* manager = windowManager.Get())
        static_cast<void>(
            manager->OpenSubwindow<SettingsPlayscreenWindow>(SettingsPlayscreenWindow::Data(gameStateController), 0));
}

} // namespace Game::UI::Settings
