/*
 * Sends one event from the sender through the real analytics and session services to a fake HTTP
 * backend. The fixture adds the game's bindings to the backend composition, and the test then
 * starts the session, starts the sender, lets some game time pass and clicks. The posted request
 * is searched for the event, so the test covers the envelope and the time stamp that the recording
 * fake leaves out.
 */
#include "Scripts/Analytics/AnalyticsServiceInstaller.h"
#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Scene/CurrentLocationProvider.h"
#include "tests/Scripts/Analytics/AnalyticsFakes.h"
#include "tests/Scripts/Gameplay/TempAssets.h"
#include "tests/packages/backend/Composition/CompositionTest.h"

#include "packages/backend/Runtime/Session/IBackendSessionApi.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr const char* EventsPath = "/analytics/events";

// The first scene's backend with the game's analytics sender installed over it, one skin
// ("CatSkin").
class SenderThroughBackendTest : public CompositionTests::CompositionTest {
protected:
    void BuildWithSender() {
        auto gameplaySettings = AnalyticsTests::SettingsWithSkins(folder, {"CatSkin"});
        // The settings pointer is captured by value, so the callback holds its own share and does
        // not depend on this method's local variable.
        Build([gameplaySettings](Engine::DI::DiContainer& container) {
            container.Bind<Game::Settings::ISettings>().FromInstance(std::make_shared<AnalyticsTests::Switches>());
            container.Bind<Game::Gameplay::PlayerSkinSelection>().FromInstance(
                std::make_shared<Game::Gameplay::PlayerSkinSelection>(gameplaySettings));
            container.Bind<Game::Scene::CurrentLocationProvider>().AsSingle();
            container.Install<Game::Analytics::AnalyticsServiceInstaller>();
        });
    }

    // The first posted envelope named `name`, if any.
    std::optional<Engine::Json> Posted(const std::string& name) const {
        // A request body is an array that may carry several events, so both the requests and their
        // envelopes are searched. An envelope without an event_name reads as an empty name and is
        // passed over. The match is copied into the result, since the parsed body is gone after
        // the loop.
        for (const TestSupport::RecordedRequest& request : backend.RequestsTo(EventsPath))
            for (const Engine::Json& envelope : Engine::Json::parse(request.body))
                if (envelope.value("event_name", "") == name)
                    return envelope;
        return std::nullopt;
    }

    GameplayTests::TempAssets folder;
};

} // namespace

TEST_F(SenderThroughBackendTest, AStartButtonClickIsPostedWithTheSkinAndTheGameTime) {
    // Both routes are in place before the session starts, so that no request finds them missing.
    backend.AddResource("POST", "/analytics/profile/u-1");
    backend.AddRoute("POST", EventsPath, [](const TestSupport::RecordedRequest&) {
        return TestSupport::FakeBackend::Json("{}");
    });
    BuildWithSender();
    // The session comes first, then the sender's own start, and only then the click.
    ASSERT_TRUE(Await(Resolve<Kelmora::Backend::Session::IBackendSessionApi>()->TryInitializeSessionAsync({})));
    auto sender = Resolve<Game::Analytics::IMainAnalyticEventsSender>();
    Await(sender->InitializeAsync({}));
    // Three frames of 0.25 seconds make 0.75 seconds of game time, which is the lower bound of 750
    // milliseconds checked below.
    runtime->RunFrames(3, 0.25);

    sender->SendStartButtonClick();
    // The event is not expected in the same frame as the click, so frames run until a request
    // carries it.
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return Posted("Start Button Click").has_value(); }, 0.1));

    const Engine::Json envelope = *Posted("Start Button Click");
    EXPECT_EQ(envelope["user_id"], "u-1");
    EXPECT_EQ(envelope["value"]["leader_id"], "CatSkin");
    ASSERT_TRUE(envelope["value"]["game_time"].is_number_integer());
    // A lower bound and not an exact value, because the frames run while the session starts may
    // add to the time.
    EXPECT_GE(envelope["value"]["game_time"].get<std::int64_t>(), 750);
    // Cancelling first and then running two frames gives tasks that wait on the token a chance to
    // end before the fixture goes away.
    session.Cancel();
    runtime->RunFrames(2, 0.1);
}
