#pragma once

// Shared by the input system tests: a runtime on the manual clock with a scene, the input types
// registered, a scripted input source and a log capture.

#include "engine/core/EngineRuntime.h"
#include "engine/core/Math/Vector2.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/ActiveGesture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace InputSystemTests {

class InputSystemFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds the entries and runs 0.1 s frames until the clock reaches `until`.
    void Play(std::vector<Engine::InputScriptEntry> entries, double until);
    void RunFrames(int count, double delta = 0.1);

    Engine::EngineRuntime runtime;
    std::shared_ptr<Engine::ScriptedInputSource> source = std::make_shared<Engine::ScriptedInputSource>();
    std::shared_ptr<TestSupport::LogCapture> log;
};

// A gesture record at `start` moved through `points`, timed from `startTime` by `step` seconds.
Kelmora::InputSystem::Touch::ActiveGesture Gesture(int id, Engine::Vector2 start,
                                                   std::vector<Engine::Vector2> points,
                                                   double startTime = 0.0, double step = 0.1);

} // namespace InputSystemTests
