#pragma once

// A scene with the audio module installed over a small mixer in a temporary assets folder: groups
// "Master", "Master/Music", "Master/SFX", "Master/UI"; "MusicVolume" −5 dB on Music, "SfxVolume" and
// "UiVolume" 0 dB; a clip "Half" of 0.5 s and a clip "Long" of 10 s; baseline 0.5.

#include "packages/obek/Runtime/AudioScheduler.h"
#include "packages/obek/Runtime/Components/AudioCueSource.h"
#include "packages/obek/Runtime/Cue/SfxCue.h"
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ObekTests {

class ObekScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the scene of the installer (and `extraObjects`, JSON objects after it) and runs a frame.
    // `extraInstallers` are JSON components on the context's object, installed after the audio module
    // (local ids from 4 on).
    void LoadScene(const std::string& extraObjects = "", const std::string& extraInstallers = "");
    // Initialises the audio settings (the mixer loads a frame later) and runs the frames it takes.
    void InitializeAudio();

    Engine::DI::DiContainer& Container();
    std::shared_ptr<Kelmora::AudioModule::AudioModuleSettings> Settings();
    std::shared_ptr<Kelmora::AudioModule::AudioScheduler> Scheduler();
    // A cue named `name` with the clip `clip` ("Half" or "Long"), loaded through the assets folder.
    std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue> MakeCue(const std::string& name, const std::string& clip,
                                                              const std::string& playbackSettings = "{}");
    std::shared_ptr<Engine::AudioMixer> Mixer();
    void Run(int frames, double delta = 0.1) { runtime.RunFrames(frames, delta); }

    Engine::EngineRuntime runtime;
    TestSupport::TempFolder assets;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<TestSupport::LogCapture> log;
};

} // namespace ObekTests
