#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/State/GameResult.h"

#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Gameplay {

class CrowdLeader;
class CrowdLeaderPlayer;

// The round's referee, one per gameplay scene (created when the scene's container starts, disposed with
// it). It keeps the leaders still in play in registration order (the player's leader registers at its
// start, each bot when the bot spawner makes it) and ends the round once:
//   - by time (the zone's OnRoundFinished): the end-of-round window is asked for at once, the result is
//     WinByTimer for first place, else Defeat;
//   - by the player's defeat, or when one leader is left: the window is asked for after 1 s of game
//     time (unless the scene goes first), the result is WinByCapturingAll for first place, else Defeat;
//   - by the player leaving (LeaveMatch): Exit, no window.
// Each ending reports the level end once; a defeat after the end only updates the list, and leaving an
// ended round reports nothing more. The level start is reported at Initialize.
//
// Places: the player's place ranks the leaders by Level, the player first among equals (the count of
// leaders + 1 once the player's leader has fallen); label places are dense ranks of the Levels.
class GameStateController : public Engine::DI::IInitializable, public Engine::IDisposable {
public:
    using Inject = Engine::DI::Inject<
        DangerZone::DangerZoneController*, Kelmora::UI::WindowsSystem::WindowManager*, CrowdLeaderPlayer*,
        std::shared_ptr<Analytics::IMainAnalyticEventsSender>,
        Engine::DI::Id<Engine::CancellationToken, Kelmora::Common::CancellationTokenIds::Session>>;

    static constexpr int DefeatWindowDelayMilliseconds = 1000;

    GameStateController(DangerZone::DangerZoneController* dangerZoneController,
                        Kelmora::UI::WindowsSystem::WindowManager* windowManager,
                        CrowdLeaderPlayer* leaderPlayer,
                        std::shared_ptr<Analytics::IMainAnalyticEventsSender> analyticEventsSender,
                        Engine::CancellationToken sessionToken);
    ~GameStateController() override;
    GameStateController(const GameStateController&) = delete;
    GameStateController& operator=(const GameStateController&) = delete;

    // Listens for the round's end by time, reports the level start and opens the round's cancellation
    // source (linked to the session).
    void Initialize() override;
    // Appends the leader and listens for its defeat.
    void AddLeader(CrowdLeader& leader);
    // 1 + the number of distinct Levels among the leaders in play above this leader's Level.
    int GetPlace(const CrowdLeader& leader) const;
    // Whether the leader's Level is above the player's (false once the player's leader is gone).
    bool IsStronger(const CrowdLeader& leader) const;
    // The player leaves the match: reports the level end with Exit unless the round had already ended,
    // and stops listening (a pending end-of-round window no longer opens).
    void LeaveMatch();
    void Dispose() override;

    // The player's place among the leaders in play (see the class comment).
    int GetPlayerPlacement() const;
    bool IsGameOver() const { return isGameOver; }
    // The leaders in play, in registration order.
    std::vector<CrowdLeader*> Leaders() const;

private:
    struct LeaderEntry {
        Engine::Ref<CrowdLeader> leader;
        Engine::EventSubscription defeated;
    };

    void OnRoundFinished();
    void OnLeaderDefeated(CrowdLeader& leader);
    void Unsubscribe();
    void OpenEndRoundWindow(std::int32_t place);
    void SendLevelEnd(std::int32_t place, GameResult result);
    static Engine::Task<void>
    OpenEndRoundWindowLater(Engine::Ref<Kelmora::UI::WindowsSystem::WindowManager> manager,
                            std::int32_t place, Engine::CancellationToken token);

    Engine::Ref<DangerZone::DangerZoneController> dangerZoneController;
    Engine::Ref<Kelmora::UI::WindowsSystem::WindowManager> windowManager;
    Engine::Ref<CrowdLeaderPlayer> leaderPlayer;
    std::shared_ptr<Analytics::IMainAnalyticEventsSender> analyticEventsSender;
    Engine::CancellationToken sessionToken;
    std::vector<LeaderEntry> leaders;
    bool isGameOver = false;
    std::optional<Engine::CancellationTokenSource> cts;
    Engine::EventSubscription roundFinished;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::GameStateController, "Game.Gameplay.GameStateController")
