#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Loading/SceneLoader.h"

#include "packages/ui/Runtime/WindowsSystem/BaseDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace Game::Gameplay {
class GameStateController;
}

namespace Game::UI::Settings {

// The open parameters of the leave-match window (LeaveWindow::Data): the round being left.
struct LeaveWindowData : Kelmora::UI::WindowsSystem::WindowData {
    explicit LeaveWindowData(std::shared_ptr<Gameplay::GameStateController> gameStateController)
        : GameStateController(std::move(gameStateController)) {}

    std::shared_ptr<Gameplay::GameStateController> GameStateController;

    bool Equals(const Kelmora::UI::WindowsSystem::WindowData& other) const override {
        return WindowData::Equals(other) &&
               GameStateController == static_cast<const LeaveWindowData&>(other).GameStateController;
    }
    std::string ToString() const override;
};

// The leave-match confirmation, opened from the in-round settings window. LeaveMatch (the
// "LeaveMatchButton") starts loading the main menu, closes the window, reports the close as automatic
// and ends the round with Exit; Cancel (the "CancelButton") only closes it, reported as by its button.
// Either close sets the time scale back to 1 before the close animation. Opening reports "LeaveWindow"
// as opened by a button.
class LeaveWindow : public Kelmora::UI::WindowsSystem::BaseDataWindow<LeaveWindowData>,
                    public Engine::DI::Injectable<LeaveWindow> {
public:
    using Data = LeaveWindowData;
    static constexpr const char* WindowId = "LeaveWindow";

    static void Describe(Engine::TypeDescription<LeaveWindow>& type);
    // Registers "LeaveMatch" and "Cancel" for the window's buttons.
    static void RegisterPersistentMethods();

    void Construct(std::shared_ptr<Analytics::IMainAnalyticEventsSender> analyticEventsSender,
                   std::shared_ptr<Loading::SceneLoader> sceneLoader);

    void LeaveMatch();
    void Cancel();

    Engine::Task<void> OnClose(Engine::CancellationToken cancellationToken) override;

protected:
    void Initialize(const Data& data) override;

private:
    std::shared_ptr<Loading::SceneLoader> sceneLoader;
    std::shared_ptr<Analytics::IMainAnalyticEventsSender> analyticEventsSender;
    std::shared_ptr<Gameplay::GameStateController> gameStateController;
};

} // namespace Game::UI::Settings

ENGINE_TYPE_NAME(Game::UI::Settings::LeaveWindow, "Game.UI.Settings.LeaveWindow")
ENGINE_TYPE_NAME(Game::UI::Settings::LeaveWindow::Data, "Game.UI.Settings.LeaveWindow.Data")
