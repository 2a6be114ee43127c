/*
 * Drives the sound-effect scheduler in a loaded scene: cues are built from JSON assets, scheduled
 * through two fixture helpers, then checked through the scheduler's playing records, the engine's
 * audio sources and the captured log. Both helpers write the playback handler into one shared
 * field, so a test that needs an earlier handler copies it before the next call. Clip endings and
 * deferred waits are reached by running frames, and random draws are queued before the call that
 * uses them.
 */
#include "ObekScene.h"

#include "packages/obek/Runtime/Settings/IAudioSettings.h"

#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

using namespace ObekTests;
using Kelmora::AudioModule::IAudioScheduler;
using Result = IAudioScheduler::Result;

namespace {

class Scheduling : public ObekScene {
protected:
    // The log is cleared last, so a later check for an empty log covers only what the test caused,
    // not lines from loading the scene or starting audio.
    void SetUp() override {
        ObekScene::SetUp();
        LoadScene();
        InitializeAudio();
        scheduler = Scheduler();
        log->lines.clear();
    }

    // The position is fixed at (1, 0, 2), which the position and spatial checks rely on. The
    // handler is an output: a refused call leaves it null even if an earlier call had filled it.
    Result Try(const std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue>& cue) {
        return scheduler->TrySchedule(cue, Engine::Vector3(1, 0, 2), Engine::Vector3(0, 0, 1), handler);
    }
    void Force(const std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue>& cue) {
        scheduler->ForceSchedule(cue, Engine::Vector3(1, 0, 2), Engine::Vector3(0, 0, 1), handler);
    }
    // Take the pointer while the playback is still listed; it can then be used to inspect the
    // source after its record is gone.
    Engine::AudioSource* SourceOf(const Kelmora::AudioModule::Cue::SfxCue& cue, std::size_t index) {
        return scheduler->PlayingOf(cue).at(index)->source.Get();
    }

    std::shared_ptr<Kelmora::AudioModule::AudioScheduler> scheduler;
    IAudioScheduler::Handler handler;
};

} // namespace

TEST_F(Scheduling, ASourceGetsTheCueVolumeTimesTheBaselineAndADrawnPitch) {
    auto cue = MakeCue("CUE_SFX_Pitch", "Long",
                       R"({"volume": 1, "pitch": 1, "pitchOffsetMin": -0.1, "pitchOffsetMax": 0.3,
                           "reverbZoneMix": 0.7, "mixerGroup": "Audio/Mixer/SFX.asset.json"})");
    Engine::Random::QueueValues({0.0f, 0.5f}); // the probability draw, then the pitch draw

    EXPECT_EQ(Try(cue), Result::Success);
    ASSERT_NE(handler, nullptr);

    Engine::AudioSource* source = SourceOf(*cue, 0);
    // The baseline is 0.5, so cue volume 1 gives 0.5. The pitch draw of 0.5 lands midway between
    // -0.1 and 0.3, an offset of 0.1, which gives pitch 1.1.
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.1f);
    EXPECT_FLOAT_EQ(source->reverbZoneMix(), 0.7f);
    EXPECT_EQ(source->outputAudioMixerGroup()->Path(), "Master/SFX");
    EXPECT_EQ(source->transform().position(), Engine::Vector3(1, 0, 2));
    ASSERT_EQ(source->voices().size(), 1u);
    EXPECT_EQ(Engine::AudioPlaybacks::Started().back().clip->name(), "Long");
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(Scheduling, ALimitOfOneRefusesASecondTryButNotAForcedCall) {
    auto cue = MakeCue("CUE_SFX_Once", "Long", R"({"hasConcurrencyLimit": true, "concurrencyLimit": 1})");

    EXPECT_EQ(Try(cue), Result::Success);
    EXPECT_EQ(Try(cue), Result::Limit);
    EXPECT_EQ(handler, nullptr);
    // A forced call goes past the concurrency limit, so the cue ends up with two records although
    // its limit is one.
    Force(cue);

    EXPECT_EQ(scheduler->PlayingOf(*cue).size(), 2u);
    EXPECT_TRUE(SourceOf(*cue, 1)->isPlaying());
    EXPECT_TRUE(log->lines.empty()) << "only the zero limit logs";
}

TEST_F(Scheduling, RoundRobinEvictsOnlyTheOldestAndItsLateWaitLeavesTheReusedRecordAlone) {
    auto cue = MakeCue("CUE_SFX_Robin", "Long",
                       R"({"hasConcurrencyLimit": true, "isRoundRobin": true, "concurrencyLimit": 2})");
    ASSERT_EQ(Try(cue), Result::Success);
    auto first = scheduler->PlayingOf(*cue).at(0);
    ASSERT_EQ(Try(cue), Result::Success);
    Engine::AudioSource* secondSource = SourceOf(*cue, 1);

    // The limit of 2 is reached, so this call evicts the oldest playback and still succeeds. The
    // records go from [first, second] to [second, first].
    ASSERT_EQ(Try(cue), Result::Success);

    auto playing = scheduler->PlayingOf(*cue);
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0]->source.Get(), secondSource);
    EXPECT_TRUE(secondSource->isPlaying());
    EXPECT_EQ(playing[1], first) << "the evicted record is reused for the new playback";
    // The token source tells the new playback from the evicted one that used the same record. The
    // evicted playback's wait ends in the next frames and must not cancel or free the new sound.
    auto token = playing[1]->cancellationTokenSource;

    Run(2);

    playing = scheduler->PlayingOf(*cue);
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[1]->cancellationTokenSource, token);
    EXPECT_FALSE(token->IsCancellationRequested());
    EXPECT_TRUE(playing[1]->source->isPlaying());
    EXPECT_TRUE(log->lines.empty());

    Run(100, 0.1); // the clips (10 s) end
    EXPECT_TRUE(scheduler->PlayingOf(*cue).empty());
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(Scheduling, AZeroLimitWarnsEveryTryAndForcedCallsStillPlay) {
    auto cue = MakeCue("CUE_SFX_Never", "Long", R"({"hasConcurrencyLimit": true, "concurrencyLimit": 0})");

    EXPECT_EQ(Try(cue), Result::Limit);
    EXPECT_EQ(Try(cue), Result::Limit);
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 2);
    // The Russian text says that the cue's concurrencyLimit is 0 and the effect will never be
    // played.
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "Для CUE_SFX_Never concurrencyLimit задан 0, эффект никогда не будет проигран"));
    Force(cue);
    EXPECT_EQ(scheduler->PlayingOf(*cue).size(), 1u);
}

TEST_F(Scheduling, AProbabilityOfZeroMisfiresWithoutSpawningAnything) {
    auto cue = MakeCue("CUE_SFX_Rare", "Long", R"({"playbackProbability": 0})");
    const std::size_t started = Engine::AudioPlaybacks::Started().size();
    // One draw for each of the two calls. Forcing skips the limit but not the probability check,
    // so it plays nothing either.
    Engine::Random::QueueValues({0.5f, 0.5f});

    EXPECT_EQ(Try(cue), Result::Misfire);
    Force(cue);

    EXPECT_TRUE(scheduler->PlayingOf(*cue).empty());
    EXPECT_EQ(Engine::AudioPlaybacks::Started().size(), started);
    EXPECT_EQ(handler, nullptr);
}

TEST_F(Scheduling, AFinishedClipFreesItsRecordAndSourceAfterItsLengthOfGameTime) {
    auto cue = MakeCue("CUE_SFX_Half", "Half", R"({"hasConcurrencyLimit": true, "concurrencyLimit": 1})");
    ASSERT_EQ(Try(cue), Result::Success);
    Engine::AudioSource* source = SourceOf(*cue, 0);

    // Ten frames of 0.1 s add no game time at scale 0, so the record still counts against the
    // limit. Afterwards 0.4 s of game time is too short for the clip and 0.7 s is enough.
    Engine::Time::SetTimeScale(0.0f);
    Run(10, 0.1);
    EXPECT_EQ(scheduler->PlayingOf(*cue).size(), 1u) << "game time stands still";
    EXPECT_EQ(Try(cue), Result::Limit);
    Engine::Time::SetTimeScale(1.0f);
    Run(4, 0.1);
    EXPECT_EQ(scheduler->PlayingOf(*cue).size(), 1u);
    Run(3, 0.1);

    EXPECT_TRUE(scheduler->PlayingOf(*cue).empty());
    EXPECT_EQ(scheduler->FreeRecordCount(), 1u);
    EXPECT_FALSE(source->gameObject().activeSelf());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->transform().parent()->gameObject().name(), "Pools/OBEKSourcePool");
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(Scheduling, ACueWithoutClipsIsRefusedBeforeAnythingIsEvictedOrSpawned) {
    assets.Write("Audio/Cues/CUE_SFX_Empty.asset.json",
                 R"({"type": "Kelmora.AudioModule.Cue.SfxCue", "fields": {"audioClips": []}})");
    auto cue = database->Load<Kelmora::AudioModule::Cue::SfxCue>("Audio/Cues/CUE_SFX_Empty.asset.json");
    const std::size_t started = Engine::AudioPlaybacks::Started().size();

    // The empty clip list is noticed before a source is taken, so not even the pool object exists
    // afterwards. Tried and forced calls each log an error.
    EXPECT_EQ(Try(cue), Result::Misfire);
    Force(cue);

    EXPECT_EQ(log->Count(Engine::LogType::Error), 2);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "CUE_SFX_Empty"));
    EXPECT_TRUE(scheduler->PlayingOf(*cue).empty());
    EXPECT_EQ(Engine::AudioPlaybacks::Started().size(), started);
    EXPECT_EQ(Engine::GameObject::Find("Pools/OBEKSourcePool"), nullptr) << "no source was made";
}

TEST_F(Scheduling, CancellingAHandlerEndsThePlaybacksBookkeepingSoTheCuePlaysAgain) {
    auto cue = MakeCue("CUE_SFX_Cancel", "Long", R"({"hasConcurrencyLimit": true, "concurrencyLimit": 1})");
    ASSERT_EQ(Try(cue), Result::Success);
    Engine::AudioSource* source = SourceOf(*cue, 0);
    IAudioScheduler::Handler cancelled = handler;

    cancelled->Cancel();
    // A second cancel must change nothing: the single free record below shows that it was not
    // handed back twice.
    cancelled->Cancel();

    EXPECT_TRUE(scheduler->PlayingOf(*cue).empty());
    EXPECT_EQ(scheduler->FreeRecordCount(), 1u);
    EXPECT_FALSE(source->gameObject().activeSelf());
    Run(2);
    EXPECT_TRUE(log->lines.empty()) << "its wait ends quietly";

    EXPECT_EQ(Try(cue), Result::Success);
    EXPECT_EQ(handler, cancelled) << "the cancelled handler is reused";
    EXPECT_EQ(scheduler->PlayingOf(*cue).size(), 1u);
}

TEST_F(Scheduling, DisposalStopsEveryListedSourceWithoutLogging) {
    auto cue = MakeCue("CUE_SFX_Dispose", "Long");
    ASSERT_EQ(Try(cue), Result::Success);
    ASSERT_EQ(Try(cue), Result::Success);
    // The sources are fetched now because the playing list is empty after disposal.
    Engine::AudioSource* first = SourceOf(*cue, 0);
    Engine::AudioSource* second = SourceOf(*cue, 1);

    scheduler->Dispose();
    Run(3);

    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    EXPECT_TRUE(first->gameObject().activeSelf()) << "sources are not returned to the pool";
    EXPECT_TRUE(scheduler->PlayingOf(*cue).empty());
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(Scheduling, SoundOffScalesAPlayingCuesGainByTenToTheMinusFour) {
    // Cue volume 2 times the baseline 0.5 gives gain 1. The switch acts through the cue's mixer
    // group, and its factor of 1e-4 equals -80 dB.
    auto cue = MakeCue("CUE_SFX_Gain", "Long", R"({"mixerGroup": "Audio/Mixer/SFX.asset.json", "volume": 2})");
    ASSERT_EQ(Try(cue), Result::Success);
    Engine::AudioSource* source = SourceOf(*cue, 0);
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 1.0f);

    Settings()->Toggle(Kelmora::AudioModule::Settings::IAudioSettings::Track::SFX, false);

    EXPECT_NEAR(source->EffectiveGain(), 1e-4f, 1e-9f);
}

TEST_F(Scheduling, ASpatialCueFollowsTheListenerAndMutesOutOfReach) {
    // The curve falls in a straight line from 1 to 0. The 0.25 expected at distance 4 is the
    // baseline 0.5 times a curve value of 0.5, which fits the distance beyond zoneRadius over
    // cutoffDistance: (4 - 2) / 4 = 0.5.
    assets.Write("Audio/Cues/CUE_SFX_Near.asset.json", R"({"type": "Kelmora.AudioModule.Cue.SfxCue", "fields": {
        "audioClips": ["Audio/Clips/Long.asset.json"], "isSpatial": true,
        "spatialSettings": {"zoneRadius": 2, "cutoffDistance": 4,
                            "spatial": {"keys": [{"time": 0, "value": 1, "inTangent": -1, "outTangent": -1},
                                                 {"time": 1, "value": 0, "inTangent": -1, "outTangent": -1}]}}}})");
    auto cue = database->Load<Kelmora::AudioModule::Cue::SfxCue>("Audio/Cues/CUE_SFX_Near.asset.json");
    auto* listener = Engine::GameObject::Find("AudioListener");
    listener->transform().SetPosition(Engine::Vector3(1, 0, 6)); // 4 from the emitter at (1, 2)

    ASSERT_EQ(Try(cue), Result::Success);
    Engine::AudioSource* source = SourceOf(*cue, 0);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f) << "the first pass runs before the sound starts";

    // About 26 from the emitter, so the source is muted but its playback is kept; moving the
    // listener onto the emitter unmutes it at the full 0.5.
    listener->transform().SetPosition(Engine::Vector3(20, 0, 20));
    Run(1);
    EXPECT_TRUE(source->mute());
    listener->transform().SetPosition(Engine::Vector3(1, 0, 2));
    Run(1);
    EXPECT_FALSE(source->mute());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}
