#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Settings/ISettings.h"

#include "packages/ui/Runtime/WindowsSystem/BaseDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Toggle.h"

#include <memory>
#include <string>

namespace Game::Gameplay {
class GameStateController;
}

namespace Game::UI::Settings {

// The open parameters of the settings windows: the round they were opened from (none in the menu).
struct SettingsPlayscreenWindowData : Kelmora::UI::WindowsSystem::WindowData {
    explicit SettingsPlayscreenWindowData(std::shared_ptr<Gameplay::GameStateController> gameStateController = nullptr)
        : GameStateController(std::move(gameStateController)) {}

    std::shared_ptr<Gameplay::GameStateController> GameStateController;

    bool Equals(const Kelmora::UI::WindowsSystem::WindowData& other) const override {
        return WindowData::Equals(other) &&
               GameStateController == static_cast<const SettingsPlayscreenWindowData&>(other).GameStateController;
    }
    std::string ToString() const override;
};

// The settings window: sound, music and vibration toggles over the settings service, a close button,
// a tap-outside area and, in the round, a leave-match button. Opening sets the toggles from the service
// without raising their change events (and colours their labels), reports the open under the window's
// class name, plays the open animation and then, when the gameplay settings say so, stops game time.
// Both ways of closing set the time scale back to 1. Every toggle change is reported, changed or not.
//
// Fields in asset files: "vibration", "music", "sound" (toggles, each beside a SettingsToggle on its
// object), besides the window's. Buttons call "CloseOnButtonClick", "CloseOnTapOutside" and "LeaveMatch";
// the toggles' value events call "ChangeSoundState", "ChangeMusicState" and "ChangeVibrationState".
class SettingsPlayscreenWindow : public Kelmora::UI::WindowsSystem::BaseDataWindow<SettingsPlayscreenWindowData>,
                                 public Engine::DI::Injectable<SettingsPlayscreenWindow> {
public:
    using Data = SettingsPlayscreenWindowData;

    static void Describe(Engine::TypeDescription<SettingsPlayscreenWindow>& type);
    static void RegisterPersistentMethods();

    void Construct(std::shared_ptr<Game::Settings::ISettings> settingsService,
                   std::shared_ptr<Analytics::IMainAnalyticEventsSender> analyticEventsSender,
                   Kelmora::UI::WindowsSystem::WindowManager* windowManager,
                   std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings);

    Engine::Task<void> OnOpen(Engine::CancellationToken token) override;

    void CloseOnButtonClick();
    void CloseOnTapOutside();
    // Queues the leave-match window (modal) for the round this window was opened from, then closes.
    void LeaveMatch();
    void ChangeSoundState(bool isActive);
    void ChangeMusicState(bool isActive);
    void ChangeVibrationState(bool isActive);

    // The analytics id: the window's class name.
    std::string WindowId() const;

protected:
    void Initialize(const Data& data) override;

private:
    void CloseWith(Analytics::WindowTrigger trigger);
    static void ShowState(Engine::UI::Toggle* toggle, bool isOn);

    Engine::Ref<Engine::UI::Toggle> vibration;
    Engine::Ref<Engine::UI::Toggle> music;
    Engine::Ref<Engine::UI::Toggle> sound;
    std::shared_ptr<Game::Settings::ISettings> settingsService;
    std::shared_ptr<Analytics::IMainAnalyticEventsSender> analyticEventsSender;
    Engine::Ref<Kelmora::UI::WindowsSystem::WindowManager> windowManager;
    std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings;
    std::shared_ptr<Gameplay::GameStateController> gameStateController;
};

} // namespace Game::UI::Settings

ENGINE_TYPE_NAME(Game::UI::Settings::SettingsPlayscreenWindow, "Game.UI.Settings.SettingsPlayscreenWindow")
ENGINE_TYPE_NAME(Game::UI::Settings::SettingsPlayscreenWindow::Data, "Game.UI.Settings.SettingsPlayscreenWindow.Data")
