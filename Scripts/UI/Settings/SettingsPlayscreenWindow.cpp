/*
 * Mirrors the player's sound, music and vibration settings in three toggles and reports to
 * analytics how the window is used. Construct supplies the services and Initialize the round's
 * controller. OnOpen and the Change methods use the settings service and the analytics sender
 * without a null check, so Construct has to run before them. Opening copies the settings into the
 * toggles, and each Change method writes one setting back. The button and the tap outside share
 * CloseWith, while LeaveMatch closes by its own path.
 */
#include "Scripts/UI/Settings/SettingsPlayscreenWindow.h"

#include "Scripts/Gameplay/State/GameStateController.h"
#include "Scripts/UI/Settings/LeaveWindow.h"
#include "Scripts/UI/Settings/SettingsToggle.h"

#include "packages/ui/Runtime/WindowsSystem/WindowType.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::UI::Settings {

// Names the controller's type and not its contents: a window opened from the menu, with a null
// controller, gives "Data { GameStateController =  }".
std::string SettingsPlayscreenWindowData::ToString() const {
    return std::string("Data { GameStateController = ") +
           (GameStateController ? "Game.Gameplay.GameStateController" : "") + " }";
}

void SettingsPlayscreenWindow::Describe(Engine::TypeDescription<SettingsPlayscreenWindow>& type) {
    type.Base<Kelmora::UI::WindowsSystem::BaseWindow>()
        .Field("vibration", &SettingsPlayscreenWindow::vibration)
        .Field("music", &SettingsPlayscreenWindow::music)
        .Field("sound", &SettingsPlayscreenWindow::sound);
}

void SettingsPlayscreenWindow::RegisterPersistentMethods() {
    using Engine::UI::PersistentMethods;
    using Window = SettingsPlayscreenWindow;
    // These strings are what buttons and toggles in asset files call, so renaming one here breaks
    // the assets that use the old name.
    PersistentMethods::Register<Window>("CloseOnButtonClick", &Window::CloseOnButtonClick);
    PersistentMethods::Register<Window>("CloseOnTapOutside", &Window::CloseOnTapOutside);
    PersistentMethods::Register<Window>("LeaveMatch", &Window::LeaveMatch);
    PersistentMethods::Register<Window>("ChangeSoundState", &Window::ChangeSoundState);
    PersistentMethods::Register<Window>("ChangeMusicState", &Window::ChangeMusicState);
    PersistentMethods::Register<Window>("ChangeVibrationState", &Window::ChangeVibrationState);
}

void SettingsPlayscreenWindow::Construct(std::shared_ptr<Game::Settings::ISettings> settings,
                                         std::shared_ptr<Analytics::IMainAnalyticEventsSender> sender,
                                         Kelmora::UI::WindowsSystem::WindowManager* manager,
                                         std::shared_ptr<Gameplay::GameplaySettings> gameplay) {
    settingsService = std::move(settings);
    analyticEventsSender = std::move(sender);
    windowManager = manager;
    gameplaySettings = std::move(gameplay);
}

// The open and close reports both take their id from here, which keeps them matched in analytics.
std::string SettingsPlayscreenWindow::WindowId() const {
    using Kelmora::UI::WindowsSystem::WindowType;
    return WindowType::Of(*this, WindowType::Of<SettingsPlayscreenWindow>()).shortName;
}

void SettingsPlayscreenWindow::Initialize(const Data& data) {
    gameStateController = data.GameStateController;
}

void SettingsPlayscreenWindow::ShowState(Engine::UI::Toggle* toggle, bool isOn) {
    if (toggle == nullptr)
        return;
    // Raising the change event here would run the matching Change method, which would write the
    // setting back and report a change the player never made. Since the event stays silent, the
    // label's colour has to be set by hand below.
    toggle->SetIsOnWithoutNotify(isOn);
    if (auto* label = toggle->GetComponent<SettingsToggle>())
        label->SetState(isOn);
}

Engine::Task<void> SettingsPlayscreenWindow::OnOpen(Engine::CancellationToken token) {
    ShowState(vibration.Get(), settingsService->IsVibrationActive());
    ShowState(music.Get(), settingsService->IsMusicActive());
    ShowState(sound.Get(), settingsService->IsSoundActive());
    analyticEventsSender->SendWindowOpen(WindowId(), Analytics::WindowTrigger::OpenButton);
    co_await BaseDataWindow::OnOpen(token);
    // Game time stops only after the base class has finished opening, so the time scale is
    // untouched while that runs. Missing gameplay settings mean no pause.
    if (gameplaySettings && gameplaySettings->ShouldPauseOnSettingsOpen())
        Engine::Time::SetTimeScale(0.0f);
}

void SettingsPlayscreenWindow::CloseWith(Analytics::WindowTrigger trigger) {
    // Set without asking whether OnOpen paused, so closing ends with a scale of 1 in either case.
    Engine::Time::SetTimeScale(1.0f);
    analyticEventsSender->SendWindowClose(WindowId(), trigger);
    Close();
}

void SettingsPlayscreenWindow::CloseOnButtonClick() {
    CloseWith(Analytics::WindowTrigger::CloseButton);
}

void SettingsPlayscreenWindow::CloseOnTapOutside() {
    CloseWith(Analytics::WindowTrigger::TapOutOfWindow);
}

void SettingsPlayscreenWindow::LeaveMatch() {
    // The result is dropped instead of awaited, so this window reports and closes without waiting
    // for the player's answer. If the manager is gone, no leave window opens, but the report and
    // the close still happen.
    if (Kelmora::UI::WindowsSystem::WindowManager* manager = windowManager.Get())
        static_cast<void>(manager->OpenModalSubwindow<LeaveWindow>(LeaveWindow::Data(gameStateController), 0));
    analyticEventsSender->SendWindowClose(WindowId(), Analytics::WindowTrigger::Auto);
    Close();
}

void SettingsPlayscreenWindow::ChangeSoundState(bool isActive) {
    settingsService->SetIsSoundActive(isActive);
    analyticEventsSender->SendGameSettingsChange();
}

void SettingsPlayscreenWindow::ChangeMusicState(bool isActive) {
    settingsService->SetIsMusicActive(isActive);
    analyticEventsSender->SendGameSettingsChange();
}

void SettingsPlayscreenWindow::ChangeVibrationState(bool isActive) {
    settingsService->SetIsVibrationActive(isActive);
    analyticEventsSender->SendGameSettingsChange();
}

} // namespace Game::UI::Settings
