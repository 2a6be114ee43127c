/*
 * Drives scripted input through frames of the manual clock, with a log capture installed last in
 * SetUp and removed in TearDown.
 */
#include "tests/packages/inputsystem/InputSystemFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "packages/inputsystem/Runtime/Scripts/InputSystemTypes.h"

namespace InputSystemTests {

void InputSystemFixture::SetUp() {
    Kelmora::InputSystem::InputSystemTypes::Register();
    Engine::SceneManager::CreateScene("Input");
    Engine::Input::SetSource(source);
    log = TestSupport::LogCapture::Install();
}

void InputSystemFixture::TearDown() {
    log->Uninstall();
}

void InputSystemFixture::Play(std::vector<Engine::InputScriptEntry> entries, double until) {
    for (auto& entry : entries)
        source->Add(std::move(entry));
    // Sums of 0.1 drift: ten of them give 0.9999999999999999, so without the tolerance a wait
    // until 1.0 could run an extra frame.
    while (Engine::Time::realtimeSinceStartup() < until - 1e-9)
        runtime.RunFrames(1, 0.1);
}

void InputSystemFixture::RunFrames(int count, double delta) {
    runtime.RunFrames(count, delta);
}

Kelmora::InputSystem::Touch::ActiveGesture
Gesture(int id, Engine::Vector2 start, std::vector<Engine::Vector2> points, double startTime, double step) {
    Kelmora::InputSystem::Touch::ActiveGesture gesture(id, start, startTime);
    double time = startTime;
    // The step is added before the point is submitted, so with the defaults the first point is
    // timed 0.1.
    for (Engine::Vector2 point : points)
        gesture.SubmitPoint(point, time += step);
    return gesture;
}

} // namespace InputSystemTests
