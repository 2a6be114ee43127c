/*
 * Checks how the camera's framing point follows the player's heading. A scripted stick entry turns
 * the player movement, the offset controller picks one of four screen points from that heading,
 * and the virtual camera's screen position is moved there over several frames. The tests queue a
 * stick direction first and then run frames, since nothing reacts until the runtime steps.
 */
#include "Scripts/Gameplay/CameraOffsetController.h"
#include "Scripts/Gameplay/PlayerMovement.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Engine::Vector2;
using Game::Gameplay::CameraOffsetController;
using Game::Gameplay::PlayerMovement;

namespace {

// An eighth of a second is exact in binary, so four frames add up to exactly 0.5 s.
constexpr double Frame = 0.125;

const Vector2 Left(0.3f, 0.5f);
const Vector2 Right(0.7f, 0.5f);
const Vector2 Top(0.5f, 0.7f);
const Vector2 Bottom(0.5f, 0.25f);

// A player movement steered by a scripted stick, a round camera framing at the screen's centre and the
// framing offset between them (half a screen per second, a linear move).
class Framing : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Framing");
        Engine::Input::SetSource(input);
        joystick = Engine::GameObject::Create("Joystick")->AddComponent<Engine::Joystick>();
    }

    struct Rig {
        PlayerMovement* movement = nullptr;
        Engine::VirtualCamera* camera = nullptr;
        CameraOffsetController* offset = nullptr;
    };

    // The rigs of one test share the joystick, so rigs made earlier keep following the stick as
    // well.
    Rig MakeRig() {
        Rig rig;
        rig.movement = Engine::GameObject::Create("Player")->AddComponent<PlayerMovement>();
        rig.movement->Construct(joystick);
        rig.camera = Engine::GameObject::Create("Virtual Camera")->AddComponent<Engine::VirtualCamera>();
        rig.offset = Engine::GameObject::Create("Framing")->AddComponent<CameraOffsetController>();
        rig.offset->SetVirtualCamera(rig.camera);
        rig.offset->SetPlayerMovement(rig.movement);
        rig.offset->SetPositions(Left, Right, Top, Bottom);
        rig.offset->SetMove(0.5f, Engine::AnimationCurve::Linear(0, 0, 1, 1));
        return rig;
    }

    void Stick(Vector2 direction) {
        // The entry is stamped with the current real time, so it is due in the frames run after
        // this call.
        input->Add(Engine::InputScriptEntry::Joystick(Engine::Time::realtimeSinceStartup(), direction));
    }
    void Run(int frames) { runtime.RunFrames(frames, Frame); }

    Engine::EngineRuntime runtime;
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Joystick* joystick = nullptr;
};

TEST_F(Framing, TheHeadingPicksTheFramingPointForwardFirst) {
    // The square root of one half, which keeps the diagonal directions at unit length.
    const float d = 0.70710678f;
    // The diagonals are the ties: forward wins over sideways, and sideways wins over back. Back is
    // chosen once it clearly outweighs the sideways part, as with 0.4 against 0.9165.
    const struct {
        const char* name;
        Vector2 stick;
        Vector2 target;
    } cases[] = {
        {"+z", {0, 1}, Bottom},          {"+x", {1, 0}, Left},
        {"-x", {-1, 0}, Right},          {"-z", {0, -1}, Top},
        {"forward-right", {d, d}, Bottom}, {"back-right", {d, -d}, Left},
        {"back-left", {-d, -d}, Right},  {"a little right, mostly back", {0.4f, -0.9165f}, Top},
    };
    for (const auto& c : cases) {
        // A new rig per case starts from the centre again, which the expected duration below
        // relies on.
        const Rig rig = MakeRig();
        Stick(c.stick);
        Run(1);
        EXPECT_EQ(rig.offset->TargetPosition(), c.target) << c.name;
        const float distance = Vector2::Distance(Vector2(0.5f, 0.5f), c.target);
        EXPECT_FLOAT_EQ(rig.offset->Duration(), distance / 0.5f) << c.name;
    }
}


TEST_F(Framing, TheFramingPointMovesOverDistanceOverVelocitySecondsOfGameTime) {
    const Rig rig = MakeRig();
    Stick({0, 1});
    // 0.25 of the screen at 0.5 per second: 0.5 s, four frames. Each step eases by the progress made
    // before it, so the last one lands a frame's share short of the target.
    const float expectedY[] = {0.5f, 0.4375f, 0.375f, 0.3125f, 0.3125f, 0.3125f};
    for (float y : expectedY) {
        Run(1);
        EXPECT_FLOAT_EQ(rig.camera->Body().ScreenPosition().y, y);
        EXPECT_FLOAT_EQ(rig.camera->Body().ScreenPosition().x, 0.5f);
    }
    EXPECT_FLOAT_EQ(rig.offset->Duration(), 0.5f);

    Engine::Time::SetTimeScale(0.0f);
    Stick({1, 0});
    Run(20);
    EXPECT_EQ(rig.offset->TargetPosition(), Bottom) << "a stopped game does not turn the player";
    EXPECT_FLOAT_EQ(rig.camera->Body().ScreenPosition().y, 0.3125f);
}

TEST_F(Framing, NothingMovesBeforeThePlayerHas) {
    const Rig rig = MakeRig();
    Run(5);
    // The target keeps its zero value until a heading has been chosen, and the camera is not sent
    // there.
    EXPECT_EQ(rig.offset->TargetPosition(), Vector2(0, 0));
    EXPECT_EQ(rig.camera->Body().ScreenPosition(), Vector2(0.5f, 0.5f));
}

TEST_F(Framing, ANewHeadingRestartsTheMoveFromWhereTheFramingPointIs) {
    const Rig rig = MakeRig();
    Stick({0, 1});
    // Three frames bring y to 0.375, part of the way to Bottom.
    Run(3);
    const Vector2 reached = rig.camera->Body().ScreenPosition();
    // Fast enough for the half turn to fit into one frame. A slower turn would pass through
    // sideways headings first.
    rig.movement->SetMaxRotationSpeed(100000.0f);
    Stick({0, -1});
    Run(1);
    EXPECT_EQ(rig.offset->TargetPosition(), Top);
    EXPECT_EQ(rig.offset->StartPosition(), reached);
    // From 0.375 to 0.7 is 0.325 of the screen, so this move takes 0.65 s and not the 0.4 s it
    // would take from the centre.
    EXPECT_FLOAT_EQ(rig.offset->Duration(), Vector2::Distance(reached, Top) / 0.5f);
}

} // namespace
