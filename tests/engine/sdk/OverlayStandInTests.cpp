/*
 * Checks that the log console's popup switch and the performance monitor's module states start at
 * their defaults in each runtime. Both are reached through static functions, so each test changes
 * a value in one runtime and reads it in the next.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/LogConsole.h"
#include "engine/sdk/PerformanceMonitor.h"

#include <gtest/gtest.h>

using namespace Engine::Sdk;

TEST(LogConsole, ThePopupSwitchLastsForItsRuntime) {
    {
        Engine::EngineRuntime runtime;
        EXPECT_TRUE(LogConsole::IsPopupEnabled());
        LogConsole::SetPopupEnabled(false);
        EXPECT_FALSE(LogConsole::IsPopupEnabled());
    }
    Engine::EngineRuntime next;
    EXPECT_TRUE(LogConsole::IsPopupEnabled());
}

TEST(PerformanceMonitor, EachModuleKeepsItsOwnStateForItsRuntime) {
    {
        Engine::EngineRuntime runtime;
        PerformanceMonitor::SetState(PerformanceModule::Memory, ModuleState::Off);
        EXPECT_EQ(PerformanceMonitor::State(PerformanceModule::Memory), ModuleState::Off);
        // Switching Memory off must leave the other modules at Full.
        EXPECT_EQ(PerformanceMonitor::State(PerformanceModule::FrameRate), ModuleState::Full);
        EXPECT_EQ(PerformanceMonitor::State(PerformanceModule::AdvancedInfo), ModuleState::Full);
        // The casts make values the enums do not name, which the compiler lets through, so the
        // range has to be checked at run time.
        EXPECT_THROW(PerformanceMonitor::SetState(PerformanceModule::FrameRate, static_cast<ModuleState>(5)),
                     Engine::ArgumentOutOfRangeException);
        EXPECT_THROW(PerformanceMonitor::State(static_cast<PerformanceModule>(3)), Engine::ArgumentOutOfRangeException);
    }
    Engine::EngineRuntime next;
    EXPECT_EQ(PerformanceMonitor::State(PerformanceModule::Memory), ModuleState::Full);
}
