#pragma once

#include "engine/core/EngineRuntime.h"
#include "engine/tasks/TaskScheduler.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <vector>

// A fresh engine on a manual clock, with the unobserved-failure handler collecting into `unobserved`.
class TaskTest : public ::testing::Test {
protected:
    TaskTest() {
        Engine::TaskScheduler::SetUnobservedExceptionHandler(
            [this](std::exception_ptr exception) { unobserved.push_back(exception); });
    }
    ~TaskTest() override {
        runtime.reset();
        Engine::TaskScheduler::SetUnobservedExceptionHandler(nullptr);
    }

    // Runs `count` frames of 0.1 s.
    void Frames(int count) { runtime->RunFrames(count, 0.1); }

    std::optional<Engine::EngineRuntime> runtime{std::in_place};
    std::vector<std::exception_ptr> unobserved;
};
