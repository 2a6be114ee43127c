/*
 * Follows the first scene through reloads and content scene changes, with a fake backend recording
 * the requests it gets. Tests prepare the accepted terms, the backend address and any scripted
 * failures or stored data before LoadFirstScene, since start-up reads them, and then step frames
 * until a condition holds. Reloads are judged by comparing services taken before and after, by
 * counting loading screens, and by the order and number of status requests. Content scenes are
 * judged by comparing their containers' services with the first scene's.
 */
#include "tests/support/backend/FakeBackend.h"
#include "tests/support/startup/StartupFixture.h"

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Connection/ConnectionErrorWindow.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Haptics/HapticController.h"
#include "Scripts/Launcher/EULA/EULAWindow.h"
#include "Scripts/Loading/ILoadingUIController.h"
#include "Scripts/Storage/IGameStorage.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/logger/IClientLogger.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/core/CancellationToken.h"
#include "engine/di/ProjectContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr const char* StatusPath = TestSupport::FakeBackend::StatusPath;

// The first scene against the fake backend, with the terms accepted in an earlier run.
class FirstSceneReload : public TestSupport::StartupFixture {
protected:
    // Frames until `done`, counting how often the loading screen came up meanwhile.
    bool RunCountingScreens(const std::function<bool()>& done, int maxFrames = 1200) {
        // The predicate runs as part of the wait and does the counting as a side effect before it
        // asks done, so a screen seen on the final check is still counted.
        return RunUntil(
            [&] {
                const bool up = LoadingScreenUp();
                // Counts the change from down to up and not the frames: down, up, up, down, up
                // gives 2.
                if (up && !screenWasUp)
                    ++screenShows;
                screenWasUp = up;
                return done();
            },
            maxFrames);
    }
    // Walks the requests in the order they arrived and stops at the first one for the path. For
    // status, profile, status and the profile path the result is 1; if the path was never
    // requested, all status requests count.
    std::size_t StatusRequestsBeforeFirst(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : backend.Requests()) {
            if (request.path == path)
                break;
            count += request.path == StatusPath ? 1 : 0;
        }
        return count;
    }

    TestSupport::FakeBackend backend;
    int screenShows = 0;
    // Kept between calls, so a screen that is still up when one wait ends and the next begins is
    // not counted twice.
    bool screenWasUp = false;
};

TEST_F(FirstSceneReload, AReloadFromTheErrorWindowMakesASecondRunWithNewSceneServices) {
    AcceptTermsEarlier();
    PointBackendAt(backend.BaseUrl());
    // Queues ten 503 answers, so that repeated registration attempts in the first run keep failing
    // until the error window opens.
    backend.FailNext(TestSupport::FakeBackend::RegistrationPath, 503, 10);
    LoadFirstScene();
    auto doorKeeper = Engine::DI::ProjectContext::Instance().Container().Resolve<
        std::shared_ptr<Kelmora::Common::Lockable::DoorKeeper>>();
    // These shared pointers keep the first run's objects alive past the reload. New objects
    // therefore cannot take over the old addresses, and the inequality checks below mean what they
    // say.
    auto firstLogger = Resolve<std::shared_ptr<Kelmora::Logger::IClientLogger>>();
    auto firstLoading = Resolve<std::shared_ptr<Game::Loading::ILoadingUIController>>();
    auto firstSession = FirstSceneContext()->Container().ResolveId<Engine::CancellationToken>(
        Kelmora::Common::CancellationTokenIds::Session);

    ASSERT_TRUE(RunCountingScreens([&] { return OpenWindow<Game::Connection::ConnectionErrorWindow>() != nullptr; }));
    EXPECT_FALSE(LoadingScreenUp());
    RunFor(1); // the opening animation holds the input
    // Drops whatever is left of the ten failures before the click; otherwise the second run could
    // meet them at registration too.
    backend.ClearScript(TestSupport::FakeBackend::RegistrationPath);
    Click("ReloadButton");
    ASSERT_TRUE(RunCountingScreens([&] { return AtMainMenu(); }));

    EXPECT_EQ(screenShows, 2) << "one loading screen per run";
    // The first run fails before any profile request, so the pings of both runs come ahead of the
    // first one, which the second run makes.
    EXPECT_EQ(StatusRequestsBeforeFirst("/analytics/profile/u-1"), 2u) << "one start-up ping per run";
    EXPECT_EQ(Engine::DI::ProjectContext::Instance().Container().Resolve<
                  std::shared_ptr<Kelmora::Common::Lockable::DoorKeeper>>(),
              doorKeeper)
        << "the project context outlives the reload";
    EXPECT_NE(Resolve<std::shared_ptr<Kelmora::Logger::IClientLogger>>(), firstLogger);
    EXPECT_NE(Resolve<std::shared_ptr<Game::Loading::ILoadingUIController>>(), firstLoading);
    EXPECT_TRUE(firstSession.IsCancellationRequested());
    EXPECT_EQ(ExceptionsLogged(), 1) << "the one connection error of the first run";
}

TEST_F(FirstSceneReload, TheOldLoadsPingLoopEndsWithItsSessionToken) {
    AcceptTermsEarlier();
    PointBackendAt(backend.BaseUrl());
    LoadFirstScene();
    ASSERT_TRUE(ReachMainMenu());
    Resolve<std::shared_ptr<Kelmora::Common::AppReloading::IAppReloader>>()->Reload();
    // Gives the reload a frame to begin. The game was already at the main menu, so the wait below
    // could otherwise be met by the old load.
    Frame();
    ASSERT_TRUE(ReachMainMenu());
    RunFor(2); // past the new loop's first ping
    // Only requests made after this point count. At one ping every 10 s, 30 s hold 3; a loop left
    // over from the old load would add about 3 more.
    const std::size_t before = backend.RequestsTo(StatusPath).size();
    RunFor(30);
    const std::size_t pings = backend.RequestsTo(StatusPath).size() - before;
    EXPECT_EQ(pings, 3u) << "one ping loop every 10 s, not one per load";
    EXPECT_EQ(ExceptionsLogged(), 0);
}

TEST_F(FirstSceneReload, AStoredBackendModeAppliesBeforeTheStartUpRun) {
    AcceptTermsEarlier();
    // Develop mode is not turned on by the helper here, which leaves the stored file to do it.
    PointBackendAt(backend.BaseUrl(), /*developMode=*/false);
    const unsigned char developMode[] = {0x0A, 0x7B, 0x22, 0x6D, 0x6F, 0x64, 0x65, 0x22, 0x3A, 0x31, 0x7D};
    // Must be on disk before the scene loads. The temporary stream closes at the end of the
    // statement, binary mode keeps the bytes unchanged, and sizeof writes exactly the array with
    // no terminator.
    std::ofstream(DataFolder() / "data_BackendData.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(developMode), sizeof developMode);
    LoadFirstScene();
    // Waits for the ping first and for no more than 100 frames, so a wrong address fails here and
    // not in the longer wait for the menu.
    ASSERT_TRUE(RunUntil([&] { return !backend.RequestsTo(StatusPath).empty(); }, 100))
        << "the start-up ping went to the develop base URL";
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(ExceptionsLogged(), 0);
}

TEST_F(FirstSceneReload, ContentScenesTakeTheFirstScenesServices) {
    AcceptTermsEarlier();
    LoadFirstScene();
    ASSERT_TRUE(ReachMainMenu());
    // This reference is used for both content scenes, so the first scene has to stay loaded
    // throughout.
    Engine::DI::DiContainer& first = FirstSceneContext()->Container();
    auto expectShared = [&](const std::string& scene) {
        SCOPED_TRACE(scene);
        // A failed ASSERT leaves only this lambda, so the test goes on to the next step after a
        // missing context.
        auto* context = Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName(scene));
        ASSERT_NE(context, nullptr);
        Engine::DI::DiContainer& container = context->Container();
        EXPECT_EQ(container.Resolve<Kelmora::UI::WindowsSystem::WindowManager*>(),
                  first.Resolve<Kelmora::UI::WindowsSystem::WindowManager*>());
        EXPECT_EQ(container.Resolve<std::shared_ptr<Game::Haptics::HapticController>>(),
                  first.Resolve<std::shared_ptr<Game::Haptics::HapticController>>());
        EXPECT_EQ(container.Resolve<std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender>>(),
                  first.Resolve<std::shared_ptr<Game::Analytics::IMainAnalyticEventsSender>>());
        EXPECT_EQ(container.Resolve<std::shared_ptr<Game::Gameplay::GameplaySettings>>(),
                  first.Resolve<std::shared_ptr<Game::Gameplay::GameplaySettings>>());
        // Looked up through the content scene's own container, and must still be live because the
        // first scene has not ended.
        auto session = container.ResolveId<Engine::CancellationToken>(Kelmora::Common::CancellationTokenIds::Session);
        EXPECT_FALSE(session.IsCancellationRequested());
    };
    expectShared("MainMenu");
    Click("StartButton");
    // Waits for the screen to go down as well as for the location, so the round's scene is looked
    // at after loading is over.
    ASSERT_TRUE(RunUntil([&] { return Location() == "Gameplay" && !LoadingScreenUp(); }));
    expectShared("Gameplay");
    EXPECT_EQ(ExceptionsLogged(), 0);
}

} // namespace
