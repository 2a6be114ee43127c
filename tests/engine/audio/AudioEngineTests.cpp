/*
 * Checks mixer groups, volume arithmetic and playback time by reading values back from the
 * objects. The fixture writes a small mixer as JSON assets, loads it through a database, and adds
 * an AudioSource to an object in a fresh scene; frames run on the EngineRuntime then move playback
 * forward by a fixed step. Gain follows from the source's volume and the levels of its group and
 * the groups above it. Started playbacks go into a static list, so a test compares against its
 * earlier size.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioTypes.h"

#include "tests/support/TempFolder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Engine;

namespace {

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAudioTypes();
        // Builds one group file; a null parent becomes a JSON null, which makes Master the root of
        // the chain.
        auto group = [this](const char* name, const char* parent) {
            std::string parentField = parent ? std::string("\"Mixer/") + parent + ".asset.json\"" : "null";
            assets.Write(std::string("Mixer/") + name + ".asset.json",
                         std::string(R"({"type": "Engine.AudioMixerGroup", "fields": {"groupName": ")") + name +
                             R"(", "parent": )" + parentField + "}}");
        };
        group("Master", nullptr);
        group("SFX", "Master");
        group("SFXBus", "Master");
        group("Hits", "SFX");
        assets.Write("Mixer/Mixer.asset.json", R"({"type": "Engine.AudioMixer", "fields": {
            "groups": ["Mixer/Master.asset.json", "Mixer/SFX.asset.json", "Mixer/SFXBus.asset.json",
                       "Mixer/Hits.asset.json"],
            "exposedParameters": [{"name": "MasterVolume", "group": "Mixer/Master.asset.json", "value": -6},
                                  {"name": "SfxVolume", "group": "Mixer/SFX.asset.json", "value": 0}]}})");
        mixer = database->Load<AudioMixer>("Mixer/Mixer.asset.json");
        // The time checks below rest on this length of one second.
        clip->SetLength(1.0f);
        source = GameObject::Create("Source", scene)->AddComponent<AudioSource>();
    }

    EngineRuntime runtime;
    TestSupport::TempFolder assets;
    std::shared_ptr<AssetDatabase> database = std::make_shared<AssetDatabase>(assets.Path());
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>();
    Scene scene = SceneManager::CreateScene("Audio");
    AudioSource* source = nullptr;
};

std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
    std::vector<std::string> paths;
    for (const auto& group : groups)
        paths.push_back(group->Path());
    return paths;
}

} // namespace

TEST_F(Audio, GroupsMatchTheirPathOrAPathBelowIt) {
    EXPECT_EQ(Paths(mixer->FindMatchingGroups("Master")),
              (std::vector<std::string>{"Master", "Master/SFX", "Master/SFXBus", "Master/SFX/Hits"}));
    // SFXBus begins with the same letters but is not below SFX, so a match has to end at a path
    // separator.
    EXPECT_EQ(Paths(mixer->FindMatchingGroups("Master/SFX")),
              (std::vector<std::string>{"Master/SFX", "Master/SFX/Hits"}));
    EXPECT_TRUE(mixer->FindMatchingGroups("Master/Music").empty());
}

TEST_F(Audio, ExposedParametersSetClearAndRefuseUnknownNames) {
    float value = 0.0f;
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -80.0f));
    EXPECT_TRUE(mixer->GetFloat("SfxVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    // Clearing drops the -80 set above and brings back the value from the mixer file, 0.
    EXPECT_TRUE(mixer->ClearFloat("SfxVolume"));
    EXPECT_TRUE(mixer->GetFloat("SfxVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(mixer->SetFloat("Nope", 1.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
    EXPECT_FALSE(mixer->ClearFloat("Nope"));
}

TEST_F(Audio, TheEffectiveGainMultipliesTheLevelsUpTheGroupChain) {
    source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.5f) << "no group: no mixer";
    source->SetOutputAudioMixerGroup(database->Load<AudioMixerGroup>("Mixer/Hits.asset.json"));
    mixer->SetFloat("SfxVolume", -20.0f);
    // Hits sits under SFX at -20 dB and Master at -6 dB, together -26 dB, or a factor of about
    // 0.05; times the volume 0.5 this gives about 0.025.
    EXPECT_NEAR(source->EffectiveGain(), 0.5f * std::pow(10.0f, -26.0f / 20.0f), 1e-6f);
    source->SetMute(true);
    EXPECT_EQ(source->EffectiveGain(), 0.0f);
}

TEST_F(Audio, PlaybackAdvancesByUnscaledTimeTimesPitchAndStopsAtTheClipsEnd) {
    source->SetClip(clip);
    source->SetPitch(2.0f);
    source->Play();
    Time::SetTimeScale(0.0f);
    // Two frames of 0.1 s at pitch 2 give 0.4 s; three more reach 1.0 s, the end of the clip,
    // where playback stops and time returns to 0.
    runtime.RunFrames(2, 0.1);
    EXPECT_NEAR(source->time(), 0.4f, 1e-5f) << "sound goes on at time scale 0";
    EXPECT_TRUE(source->isPlaying());
    runtime.RunFrames(3, 0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->SetLoop(true);
    source->Play();
    // Six frames cover 1.2 s of a 1 s clip, so the loop wraps to 0.2 s.
    runtime.RunFrames(6, 0.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

TEST_F(Audio, OneShotsAreVoicesOfTheirOwnAndEveryStartIsListed) {
    const std::size_t before = AudioPlaybacks::Started().size();
    source->SetVolume(0.8f);
    source->PlayOneShot(clip, 0.5f);
    source->PlayOneShot(nullptr);
    ASSERT_EQ(source->voices().size(), 1u);
    ASSERT_EQ(AudioPlaybacks::Started().size(), before + 1);
    EXPECT_FLOAT_EQ(AudioPlaybacks::Started().back().volume, 0.4f);
    EXPECT_TRUE(AudioPlaybacks::Started().back().oneShot);
    // Eleven frames make 1.1 s, just past the one second clip, so the one-shot has ended without
    // Stop.
    runtime.RunFrames(11, 0.1);
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(clip);
    source->Stop();
    EXPECT_TRUE(source->voices().empty());
}
