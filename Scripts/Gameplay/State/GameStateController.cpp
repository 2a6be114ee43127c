/*
 * Decides when the round ends and reports the result to analytics, opening the end-of-round window
 * unless the player simply left. Leaders enter through AddLeader and drop out when their defeat
 * event fires. The zone's finish event, a deciding defeat or LeaveMatch ends the round; isGameOver
 * and the disposal of the zone subscription keep a second path from reporting again. Initialize
 * has to run before play, because it subscribes to the zone and creates the cancellation source
 * that the delayed window needs.
 */
#include "Scripts/Gameplay/State/GameStateController.h"

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/State/PlayerStats.h"
#include "Scripts/UI/EndRoundWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoopTiming.h"
#include "engine/tasks/Tasks.h"

#include <algorithm>
#include <set>

namespace Game::Gameplay {

GameStateController::GameStateController(DangerZone::DangerZoneController* zone,
                                         Kelmora::UI::WindowsSystem::WindowManager* manager,
                                         CrowdLeaderPlayer* player,
                                         std::shared_ptr<Analytics::IMainAnalyticEventsSender> sender,
                                         Engine::CancellationToken session)
    : dangerZoneController(zone), windowManager(manager), leaderPlayer(player),
      analyticEventsSender(std::move(sender)), sessionToken(std::move(session)) {
    if (zone == nullptr)
        throw Engine::ArgumentNullException("dangerZoneController");
    if (manager == nullptr)
        throw Engine::ArgumentNullException("windowManager");
    if (player == nullptr)
        throw Engine::ArgumentNullException("leaderPlayer");
    if (!analyticEventsSender)
        throw Engine::ArgumentNullException("analyticEventsSender");
}

GameStateController::~GameStateController() {
    Unsubscribe();
}

void GameStateController::Initialize() {
    if (DangerZone::DangerZoneController* zone = dangerZoneController.Get())
        roundFinished = zone->OnRoundFinished().Subscribe([this] { OnRoundFinished(); });
    analyticEventsSender->SendLevelStart();
    // Linked to the session token, so the delayed window is cancelled either by the session ending
    // or by Unsubscribe.
    cts.emplace(Engine::CancellationTokenSource::CreateLinkedTokenSource(sessionToken));
}

// Add each leader once, since a second entry would be counted again in the placement. The callback
// captures this controller, so its subscription is kept in the entry and released by Unsubscribe
// at the latest.
void GameStateController::AddLeader(CrowdLeader& leader) {
    LeaderEntry entry;
    entry.leader = &leader;
    entry.defeated =
        leader.OnDefeated().Subscribe([this](CrowdLeader& defeated) { OnLeaderDefeated(defeated); });
    leaders.push_back(std::move(entry));
}

std::vector<CrowdLeader*> GameStateController::Leaders() const {
    std::vector<CrowdLeader*> live;
    live.reserve(leaders.size());
    for (const LeaderEntry& entry : leaders)
        if (CrowdLeader* leader = entry.leader.Get())
            live.push_back(leader);
    return live;
}

// A player no longer in the list is placed behind everyone who remains: with three entries left
// the result is 4. For a player in play at level 5 against levels 7, 7 and 5, two are ahead and
// the result is 3.
int GameStateController::GetPlayerPlacement() const {
    const CrowdLeader* player = leaderPlayer.Get();
    const bool inPlay =
        player != nullptr && std::any_of(leaders.begin(), leaders.end(), [player](const LeaderEntry& entry) {
            return entry.leader.Get() == player;
        });
    if (!inPlay)
        return static_cast<int>(leaders.size()) + 1;
    // Ranked by Level, highest first, the player before every leader of equal Level.
    int ahead = 0;
    for (const LeaderEntry& entry : leaders) {
        const CrowdLeader* leader = entry.leader.Get();
        if (leader != nullptr && leader != player && leader->Level() > player->Level())
            ++ahead;
    }
    return ahead + 1;
}

// Counts distinct higher levels, not leaders, so equal levels share a place and leave no gap.
// Among levels 7, 7 and 5 the last gets place 2, where GetPlayerPlacement would give a player at
// level 5 place 3.
int GameStateController::GetPlace(const CrowdLeader& leader) const {
    std::set<int> higher;
    for (const LeaderEntry& entry : leaders)
        if (const CrowdLeader* other = entry.leader.Get();
            other != nullptr && other->Level() > leader.Level())
            higher.insert(other->Level());
    return static_cast<int>(higher.size()) + 1;
}

// Compares with the player; equal levels do not count as stronger, and without a live player the
// answer is false.
bool GameStateController::IsStronger(const CrowdLeader& leader) const {
    const CrowdLeader* player = leaderPlayer.Get();
    return player != nullptr && player->Level() < leader.Level();
}

void GameStateController::OnRoundFinished() {
    roundFinished.Dispose();
    // Set before the window and the report, so that defeats arriving later only shorten the list.
    isGameOver = true;
    const int place = GetPlayerPlacement();
    OpenEndRoundWindow(place);
    // Place 1 wins, and ties favour the player: at level 9 beside another leader at level 9 the
    // place is still 1.
    SendLevelEnd(place, place < 2 ? GameResult::WinByTimer : GameResult::Defeat);
}

void GameStateController::OnLeaderDefeated(CrowdLeader& leader) {
    auto found = std::find_if(leaders.begin(), leaders.end(),
                              [&leader](const LeaderEntry& entry) { return entry.leader.Get() == &leader; });
    // The entry goes before the counts below are taken. If the player falls among four leaders,
    // three remain and the placement is 4.
    if (found != leaders.end())
        leaders.erase(found);
    if (isGameOver)
        return;

    // The round goes on after a bot's defeat until a single leader is left. With the player and
    // one bot in play, that bot's fall leaves one entry, and the player gets place 1.
    const bool playerFell = &leader == static_cast<const CrowdLeader*>(leaderPlayer.Get());
    if (!playerFell && leaders.size() != 1)
        return;
    isGameOver = true;
    roundFinished.Dispose();
    const int place = GetPlayerPlacement();

    // The source exists only between Initialize and Unsubscribe; outside that span no window is
    // scheduled, but the result is still sent. The report does not wait for the delay.
    if (cts)
        OpenEndRoundWindowLater(windowManager, place, cts->Token()).Forget();
    SendLevelEnd(place, place < 2 ? GameResult::WinByCapturingAll : GameResult::Defeat);
}

// The window manager handle and the token are passed by value, so the coroutine keeps its own
// copies across the wait and does not read the controller's fields.
Engine::Task<void>
GameStateController::OpenEndRoundWindowLater(Engine::Ref<Kelmora::UI::WindowsSystem::WindowManager> manager,
                                             std::int32_t place, Engine::CancellationToken token) {
    co_await Engine::Delay(DefeatWindowDelayMilliseconds, Engine::DelayType::DeltaTime,
                           Engine::PlayerLoopTiming::Update, token);
    // Checked after the wait, because the match may have been left in the meantime and no window
    // should open then.
    if (token.IsCancellationRequested())
        co_return;
    // The manager is looked up only now, since it may have been destroyed during the delay.
    Kelmora::UI::WindowsSystem::WindowManager* target = manager.Get();
    if (target == nullptr) {
        Engine::Debug::LogError("The end-of-round window cannot open: the window manager is gone.");
        co_return;
    }
    // The request is queued at once; nobody waits for it to be served.
    static_cast<void>(
        target->OpenSubwindow<Game::UI::EndRoundWindow>(Game::UI::EndRoundWindow::Data(place), 0));
}

void GameStateController::OpenEndRoundWindow(std::int32_t place) {
    Kelmora::UI::WindowsSystem::WindowManager* target = windowManager.Get();
    if (target == nullptr) {
        Engine::Debug::LogError("The end-of-round window cannot open: the window manager is gone.");
        return;
    }
    static_cast<void>(
        target->OpenSubwindow<Game::UI::EndRoundWindow>(Game::UI::EndRoundWindow::Data(place), 0));
}

void GameStateController::SendLevelEnd(std::int32_t place, GameResult result) {
    const CrowdLeaderPlayer* player = leaderPlayer.Get();
    // The report is sent even when the player object is gone, with default statistics in place of
    // the real ones.
    analyticEventsSender->SendLevelEnd(place, player != nullptr ? player->PlayerStats() : PlayerStats{},
                                       result);
}

void GameStateController::LeaveMatch() {
    // Leaving a round that has already ended (within the second after the player's defeat, or behind the
    // end-of-round window) reports nothing more.
    if (!isGameOver) {
        isGameOver = true;
        SendLevelEnd(GetPlayerPlacement(), GameResult::Exit);
    }
    // Comes after the report and also cancels a window still waiting for its delay, so none opens
    // once the match is left.
    Unsubscribe();
}

void GameStateController::Dispose() {
    Unsubscribe();
}

// Shared by LeaveMatch, Dispose and the destructor, so it has to tolerate repeated calls:
// resetting the source makes the next call skip that block.
void GameStateController::Unsubscribe() {
    if (cts) {
        // Cancelling comes before disposal, so that a pending delay sees the request through its
        // token.
        cts->Cancel();
        cts->Dispose();
        cts.reset();
    }
    // Only the subscriptions end here. The entries stay in the list, so placements can still be
    // asked for afterwards.
    for (LeaderEntry& entry : leaders)
        entry.defeated.Dispose();
    roundFinished.Dispose();
}

} // namespace Game::Gameplay
