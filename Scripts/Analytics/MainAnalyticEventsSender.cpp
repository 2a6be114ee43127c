/*
 * Turns calls from the game into analytics events: each sending path builds a fresh event, reads
 * the settings, skin id or location it needs at that moment, and passes the event to the one
 * analytics service. InitializeAsync starts that service with the user's id. The Send methods do
 * not wait for it, so ordering the two rests with the caller. Events that carry just a skin id
 * share SendLeaderEvent, and both settings calls end in the same method.
 */
#include "Scripts/Analytics/MainAnalyticEventsSender.h"

#include "Scripts/Analytics/Events/BoosterUseEvent.h"
#include "Scripts/Analytics/Events/GameSettingsEvent.h"
#include "Scripts/Analytics/Events/LevelEndEvent.h"
#include "Scripts/Analytics/Events/LevelStartEvent.h"
#include "Scripts/Analytics/Events/PrivacyCloseEvent.h"
#include "Scripts/Analytics/Events/StartButtonClickEvent.h"
#include "Scripts/Analytics/Events/WindowCloseEvent.h"
#include "Scripts/Analytics/Events/WindowOpenEvent.h"
#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/PlayerStats.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Game::Analytics {

namespace {

// These two words go into the event's JSON as they stand, so changing them changes the reported
// data.
std::string Switch(bool isOn) {
    return isOn ? "On" : "Off";
}

} // namespace

MainAnalyticEventsSender::MainAnalyticEventsSender(
    std::shared_ptr<Kelmora::Analytics::IAnalyticsService> analyticsService,
    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider,
    std::shared_ptr<Settings::ISettings> settings, std::shared_ptr<Gameplay::PlayerSkinSelection> skinSelection,
    std::shared_ptr<Scene::CurrentLocationProvider> locationProvider)
    : analyticsService(std::move(analyticsService)), userIdProvider(std::move(userIdProvider)),
      settings(std::move(settings)), locationProvider(std::move(locationProvider)),
      skinSelection(std::move(skinSelection)) {
    // The parameters have the same names as the members and were moved from in the initialiser
    // list, so the checks must go through this->; the bare names would mean the emptied parameters
    // and throw even for valid services.
    if (!this->analyticsService)
        throw Engine::ArgumentNullException("analyticsService");
    if (!this->userIdProvider)
        throw Engine::ArgumentNullException("userIdProvider");
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
    if (!this->skinSelection)
        throw Engine::ArgumentNullException("skinSelection");
    if (!this->locationProvider)
        throw Engine::ArgumentNullException("locationProvider");
}

Engine::Task<void> MainAnalyticEventsSender::InitializeAsync(Engine::CancellationToken token) {
    // Set before Initialize, so the permission is already given when the session starts.
    analyticsService->AllowSendPerformanceInfo(true);
    // The user id is read here, not in the constructor, so the provider needs to have it only by
    // the time this task runs.
    co_await analyticsService->Initialize(userIdProvider->UserId(), token);
}

void MainAnalyticEventsSender::SendPrivacyClose() {
    analyticsService->Send(std::make_shared<Events::PrivacyCloseEvent>());
}

void MainAnalyticEventsSender::SendInitialGameSettings() {
    // Sends the same event with the same members as a later change does; nothing in the event
    // itself tells the two apart.
    SendGameSettingsChange();
}

void MainAnalyticEventsSender::SendGameSettingsChange() {
    auto event = std::make_shared<Events::GameSettingsEvent>();
    event->sound = Switch(settings->IsSoundActive());
    event->vibration = Switch(settings->IsVibrationActive());
    event->music = Switch(settings->IsMusicActive());
    event->graphics = Switch(settings->IsHighGraphicsFidelity());
    analyticsService->Send(event);
}

void MainAnalyticEventsSender::SendWindowOpen(std::string windowId, WindowTrigger openTrigger) {
    auto event = std::make_shared<Events::WindowOpenEvent>();
    event->location = locationProvider->CurrentLocationId();
    event->id = std::move(windowId);
    // A trigger value outside the enum has an empty name, so the member would then hold an empty
    // text and not null.
    event->openTrigger = std::string(WindowTriggerName(openTrigger));
    analyticsService->Send(event);
}

void MainAnalyticEventsSender::SendWindowClose(std::string windowId, WindowTrigger closeTrigger) {
    auto event = std::make_shared<Events::WindowCloseEvent>();
    event->location = locationProvider->CurrentLocationId();
    event->id = std::move(windowId);
    event->closeTrigger = std::string(WindowTriggerName(closeTrigger));
    analyticsService->Send(event);
}

// Event must be default-constructible and have a leaderId member. The body is defined in this
// source file, so the calls that instantiate it belong here too.
template <class Event>
void MainAnalyticEventsSender::SendLeaderEvent() {
    auto event = std::make_shared<Event>();
    event->leaderId = skinSelection->SkinId();
    analyticsService->Send(event);
}

void MainAnalyticEventsSender::SendBoosterUse() {
    SendLeaderEvent<Events::BoosterUseEvent>();
}

void MainAnalyticEventsSender::SendStartButtonClick() {
    SendLeaderEvent<Events::StartButtonClickEvent>();
}

void MainAnalyticEventsSender::SendLevelStart() {
    SendLeaderEvent<Events::LevelStartEvent>();
}

void MainAnalyticEventsSender::SendLevelEnd(std::int32_t leaderboardPlace, const Gameplay::PlayerStats& playerStats,
                                            Gameplay::GameResult result) {
    auto event = std::make_shared<Events::LevelEndEvent>();
    event->leaderId = skinSelection->SkinId();
    event->leaderboardPlace = leaderboardPlace;
    event->result = Gameplay::ToString(result);
    // Elapsed game time with the fraction cut off toward zero: a start at 12.5 and an end at 75.25
    // give 62.75, sent as 62. The start time is widened first so that the subtraction is done in
    // double.
    event->durationGametime =
        static_cast<std::int32_t>(std::trunc(Engine::Time::time() - static_cast<double>(playerStats.startTime)));
    event->maxLevel = playerStats.maxLevel;
    // The level held at the moment of the call is reported as the final one, so playerStats must
    // still contain the finished round's values.
    event->finalLevel = playerStats.currentLevel;
    event->enemiesUnitCount = playerStats.enemiesUnitCount;
    event->neutralUnitCount = playerStats.neutralUnitCount;
    event->captureByEnemyCount = playerStats.captureByEnemyCount;
    event->captureByObstacleCount = playerStats.captureByObstacleCount;
    event->captureLeader = playerStats.captureLeader;
    event->boosterUseCount = playerStats.boosterUseCount;
    analyticsService->Send(event);
}

} // namespace Game::Analytics
