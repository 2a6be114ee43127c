#include "apps/arena/ArenaBoot.h"
#include "apps/arena/ArenaOptions.h"
#include "apps/arena/CrashReportEcho.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/sdk/AppServicesSdk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ArenaRunModeTests {

// What the probe saw during one run.
struct ProbeRecord {
    int updates = 0;
    double lastRealtime = 0.0;
    std::optional<double> joystickAt;
};

// Stops game time as it wakes (as a window that stops the game does), tells crash reporting it woke, and
// records each frame's real time and the first frame the scripted joystick is held.
class RunProbe : public Engine::MonoBehaviour {
public:
    static inline ProbeRecord record;

    static void Describe(Engine::TypeDescription<RunProbe>& type) { (void)type; }

    void Awake() override {
        Engine::Time::SetTimeScale(0.0f);
        Engine::Sdk::AppServicesSdk::Current().Crashlytics().Log("probe awake");
    }
    void Update() override {
        ++record.updates;
        record.lastRealtime = Engine::Time::realtimeSinceStartup();
        if (!record.joystickAt && Engine::Input::joystickHeld())
            record.joystickAt = record.lastRealtime;
    }
};

} // namespace ArenaRunModeTests

ENGINE_TYPE_NAME(ArenaRunModeTests::RunProbe, "ArenaRunModeTests.RunProbe")

namespace ArenaRunModeTests {
namespace {

using Arena::ArenaBoot;
using Arena::ArenaOptions;

// An assets folder whose first scene holds only the probe, and an input script that holds the joystick
// from 1.5 s on.
class ProbeAssets {
public:
    ProbeAssets() {
        Engine::TypeRegistry::Register<RunProbe>();
        folder.Write("ProjectSettings.json",
                     R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": "Probe"}})");
        folder.Write(
            "Scenes/Probe.scene.json",
            R"({"objects": [{"name": "Probe", "components": [{"type": "ArenaRunModeTests.RunProbe"}]}]})");
        folder.Write("Input/Hold.input.json", R"({"type": "Engine.InputScript", "fields": {"entries": [
            {"time": 1.5, "action": "joystick", "direction": [1, 0]}]}})");
        RunProbe::record = {};
    }

    // ArenaBoot's exit code and standard output for the probe scene and `extra` options.
    int Run(std::vector<std::string> extra, std::string& out) const {
        std::vector<std::string> args{"--assets", folder.Path().string(), "--data-dir",
                                      (folder.Path() / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream output;
        std::ostringstream errors;
        const int code = ArenaBoot::Run(args, output, errors);
        EXPECT_EQ(errors.str(), "");
        out = output.str();
        return code;
    }
    std::string Script() const { return (folder.Path() / "Input" / "Hold.input.json").string(); }

private:
    TestSupport::TempFolder folder;
};

TEST(ArenaOptions, FastAndQuietAreFlagsThatTakeNoValue) {
    const auto environment = [](const std::string&) -> std::optional<std::string> {
        return "/home/player";
    };
    const ArenaOptions defaults = ArenaOptions::Parse({}, environment);
    EXPECT_FALSE(defaults.fast);
    EXPECT_FALSE(defaults.quiet);
    const ArenaOptions both = ArenaOptions::Parse({"--fast", "--quiet"}, environment);
    EXPECT_TRUE(both.fast);
    EXPECT_TRUE(both.quiet);
    EXPECT_FALSE(both.console);
    EXPECT_THROW(ArenaOptions::Parse({"--fast=1"}, environment), Engine::ArgumentException);
    EXPECT_THROW(ArenaOptions::Parse({"--quiet=no"}, environment), Engine::ArgumentException);
    EXPECT_NE(ArenaOptions::Usage().find("--fast "), std::string::npos);
    EXPECT_NE(ArenaOptions::Usage().find("--quiet "), std::string::npos);
}

TEST(ArenaBoot, FastRunsSimulatedSecondsAndTheScriptFollowsThemWhileGameTimeStands) {
    ProbeAssets assets;
    std::string out;
    ASSERT_EQ(assets.Run({"--fast", "--quiet", "--seconds", "2", "--input", assets.Script()}, out), 0);
    // Two simulated seconds are 120 frames of 1/60 s, whatever the wall clock did meanwhile.
    EXPECT_EQ(RunProbe::record.updates, 120);
    EXPECT_NEAR(RunProbe::record.lastRealtime, 2.0, 1e-9);
    // The probe stopped game time; the script runs on real time, which the manual clock is here.
    ASSERT_TRUE(RunProbe::record.joystickAt.has_value());
    EXPECT_NEAR(*RunProbe::record.joystickAt, 1.5, 1e-9);
}

TEST(ArenaBoot, FastWithFramesStopsAtTheFrameCount) {
    ProbeAssets assets;
    std::string out;
    ASSERT_EQ(assets.Run({"--fast", "--quiet", "--frames", "7"}, out), 0);
    EXPECT_EQ(RunProbe::record.updates, 7);
    EXPECT_NEAR(RunProbe::record.lastRealtime, 7.0 / 60.0, 1e-9);
}

TEST(ArenaBoot, WhatCrashReportingReceivesIsEchoedUnlessQuiet) {
    ProbeAssets assets;
    std::string out;
    ASSERT_EQ(assets.Run({"--fast", "--frames", "2"}, out), 0);
    EXPECT_NE(out.find("[Crashlytics] probe awake\n"), std::string::npos) << out;

    ASSERT_EQ(assets.Run({"--fast", "--frames", "2", "--quiet"}, out), 0);
    EXPECT_EQ(out, "");
}

TEST(CrashReportEcho, WritesOnlyWhileItLives) {
    Engine::EngineRuntime runtime;
    auto& crashReporting = Engine::Sdk::AppServicesSdk::Current().Crashlytics();
    std::ostringstream out;
    {
        Arena::CrashReportEcho echo(out);
        crashReporting.Log("while echoing");
        crashReporting.LogException(std::make_exception_ptr(Engine::InvalidOperationException("broken")));
    }
    crashReporting.Log("after the echo");
    EXPECT_EQ(out.str(), "[Crashlytics] while echoing\n"
                         "[Crashlytics] System.InvalidOperationException: broken\n");
    EXPECT_EQ(crashReporting.Lines().size(), 2u);
}

} // namespace
} // namespace ArenaRunModeTests
