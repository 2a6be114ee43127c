/*
 * Declares the sender that game code reaches through IMainAnalyticEventsSender, and describes to
 * the container how to build it: Interfaces names what it is bound as, and Inject lists the
 * constructor's argument types in their order. The constructor takes shared ownership of five
 * services, and the methods query them at each call, so a changed skin, switch or location shows
 * up in the next event.
 */
#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Scene/CurrentLocationProvider.h"
#include "Scripts/Settings/ISettings.h"

#include "packages/analytics/IAnalyticsService.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"

#include <memory>

namespace Game::Analytics {

// Fills one event per game moment from the game's state as it is at the call and hands it to the
// analytics service; nothing is kept between calls.
class MainAnalyticEventsSender final : public IMainAnalyticEventsSender {
public:
    using Interfaces = Engine::DI::Interfaces<IMainAnalyticEventsSender>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Analytics::IAnalyticsService>,
                                      std::shared_ptr<Kelmora::Backend::User::IUserIdProvider>,
                                      std::shared_ptr<Settings::ISettings>,
                                      std::shared_ptr<Gameplay::PlayerSkinSelection>,
                                      std::shared_ptr<Scene::CurrentLocationProvider>>;

    // Throws ArgumentNullException for any null service.
    MainAnalyticEventsSender(std::shared_ptr<Kelmora::Analytics::IAnalyticsService> analyticsService,
                             std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider,
                             std::shared_ptr<Settings::ISettings> settings,
                             std::shared_ptr<Gameplay::PlayerSkinSelection> skinSelection,
                             std::shared_ptr<Scene::CurrentLocationProvider> locationProvider);

    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override;
    void SendPrivacyClose() override;
    void SendInitialGameSettings() override;
    // Reads all four switches again, so the event carries the full set and not just the one that
    // changed.
    void SendGameSettingsChange() override;
    // The id is taken by value and moved into the event, so a caller can pass a temporary or move
    // its own string in.
    void SendWindowOpen(std::string windowId, WindowTrigger openTrigger) override;
    void SendWindowClose(std::string windowId, WindowTrigger closeTrigger) override;
    void SendBoosterUse() override;
    void SendStartButtonClick() override;
    void SendLevelStart() override;
    // The statistics are copied into the event number by number, so the reference has to stay
    // valid only during the call.
    void SendLevelEnd(std::int32_t leaderboardPlace, const Gameplay::PlayerStats& playerStats,
                      Gameplay::GameResult result) override;

private:
    // Common path of the events whose only member is the selected skin's id; the event type alone
    // decides the name that is sent.
    template <class Event>
    void SendLeaderEvent();

    std::shared_ptr<Kelmora::Analytics::IAnalyticsService> analyticsService;
    std::shared_ptr<Kelmora::Backend::User::IUserIdProvider> userIdProvider;
    std::shared_ptr<Settings::ISettings> settings;
    // Stands before skinSelection, unlike in the constructor's parameters. Members are initialised
    // in declaration order, and the initialiser list follows this one.
    std::shared_ptr<Scene::CurrentLocationProvider> locationProvider;
    std::shared_ptr<Gameplay::PlayerSkinSelection> skinSelection;
};

} // namespace Game::Analytics

ENGINE_TYPE_NAME(Game::Analytics::MainAnalyticEventsSender, "Game.Analytics.MainAnalyticEventsSender")
