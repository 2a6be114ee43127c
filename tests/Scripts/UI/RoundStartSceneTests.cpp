/*
 * Checks the opening second of the real gameplay scene, where the start pause and the camera's
 * opening zoom run together. The fixture adds scripted input and an event system to the loaded
 * scene, then looks up the announcer and the camera. One test follows a boost click from the
 * blocked interface to the player's statistics, and the other follows the camera distance.
 */
#include "Scripts/Gameplay/CameraOffsetController.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/ZoomController.h"
#include "Scripts/UI/GoAnnouncer.h"
#include "tests/Scripts/Gameplay/Round/GameplayRound.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The game's gameplay scene as it opens: the round-start pause over the round's interface, and the
// round camera's opening zoom running through it. An event system (the first scene's, in the game)
// delivers scripted clicks.
class RoundStart : public GameplayTests::GameplayRound {
protected:
    void SetUp() override {
        // The base sets up the round first; the lookups below would otherwise have no scene
        // objects to find.
        GameplayRound::SetUp();
        Engine::Input::SetSource(input);
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        announcer = Engine::GameObject::FindObjectOfType<Game::UI::GoAnnouncer>();
        camera = Engine::GameObject::FindObjectOfType<Engine::VirtualCamera>();
    }

    int BoosterUses() const { return player->PlayerStats().boosterUseCount; }
    void ClickBoost() {
        // The click needs a real-time stamp, since the time scale is zero during the pause, and
        // the frame after it delivers it.
        input->Add(Engine::InputScriptEntry::Click(Engine::Time::realtimeSinceStartup(), "SpeedBoostButton"));
        Frames(1);
    }

    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Game::UI::GoAnnouncer* announcer = nullptr;
    Engine::VirtualCamera* camera = nullptr;
};

TEST_F(RoundStart, TheBoostButtonTakesNoClickUntilTheAnnouncerLetsTheRoundGo) {
    // The lookup in SetUp yields null when the scene has no announcer, so this stops the test
    // before the pointer is used.
    ASSERT_NE(announcer, nullptr);
    ASSERT_NE(announcer->RaycastInterceptor(), nullptr);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(announcer->RaycastInterceptor()->activeInHierarchy());

    ClickBoost();
    EXPECT_EQ(BoosterUses(), 0) << "the blocker above the interface takes the click";

    // The cast drops any fraction of a frame, but the frame already run by ClickBoost makes up for
    // it, so at least the full second has passed.
    Frames(static_cast<int>(1.0 / Step));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(announcer->RaycastInterceptor()->activeInHierarchy());
    ClickBoost();
    EXPECT_EQ(BoosterUses(), 1);
}

TEST_F(RoundStart, TheOpeningZoomComesBackToTheFramingDistanceDuringThePause) {
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(Engine::GameObject::FindObjectOfType<Game::Gameplay::ZoomController>(), nullptr);
    ASSERT_NE(Engine::GameObject::FindObjectOfType<Game::Gameplay::CameraOffsetController>(), nullptr);
    // The distance is read before this test runs any frame, so it shows the zoom's starting point.
    EXPECT_LT(camera->Body().CameraDistance(), 25.0f) << "the zoom starts close";
    // The extra frame covers the fraction lost in the cast. The zoom has to finish in about one
    // second of real time, almost all of it with game time stopped.
    Frames(static_cast<int>(1.0 / Step) + 1);
    EXPECT_FLOAT_EQ(camera->Body().CameraDistance(), 25.0f);
    EXPECT_FLOAT_EQ(camera->Lens().fieldOfView, 40.0f);
}

} // namespace
