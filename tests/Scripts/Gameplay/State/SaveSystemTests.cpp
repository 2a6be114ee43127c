/*
 * Checks that the save system commits the analytics state when the application loses focus, and
 * only between Initialize and Dispose.
 */
#include "Scripts/Gameplay/State/SaveSystem.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"

#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

using Game::Gameplay::State::SaveSystem;
using GameplayTests::RecordingAnalyticsService;

namespace {

// The focus event is raised before Initialize, after it and after Dispose, so the commit count
// shows when the system is listening. It ends at 2: one for each loss of focus while listening.
TEST(SaveSystem, CommitsTheAnalyticsStateEachTimeTheApplicationLosesFocus) {
    Engine::EngineRuntime runtime;
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    SaveSystem saves(analytics);
    Engine::Application::RaiseApplicationFocus(false);
    EXPECT_EQ(analytics->commits, 0) << "not listening before Initialize";

    saves.Initialize();
    Engine::Application::RaiseApplicationFocus(false);
    EXPECT_EQ(analytics->commits, 1);
    Engine::Application::RaiseApplicationFocus(true);
    EXPECT_EQ(analytics->commits, 1) << "regaining focus saves nothing";
    Engine::Application::RaiseApplicationFocus(false);
    EXPECT_EQ(analytics->commits, 2);

    saves.Dispose();
    // Disposing twice must be harmless.
    saves.Dispose();
    Engine::Application::RaiseApplicationFocus(false);
    EXPECT_EQ(analytics->commits, 2) << "disposed";
}

// A null service is refused on construction, not at the first commit.
TEST(SaveSystem, RefusesAMissingAnalyticsService) {
    EXPECT_THROW(SaveSystem(nullptr), Engine::ArgumentNullException);
}

} // namespace
