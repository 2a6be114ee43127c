/*
 * Tests the music player, which keeps a stack of themes with the head first, and the zone,
 * switcher and category components that push and pop cues on it. Playing or popping changes the
 * stack at once, but the sound follows from the next frame on: a transition source fades in and
 * then becomes the current one. Tests therefore run frames, or call Settle, before looking at the
 * sources, while the stack can be checked immediately. Themes given by asset reference are
 * completed or failed by hand through the test loader.
 */
#include "MusicScene.h"

#include "packages/obek/Runtime/Music/MusicCategoryCue.h"
#include "packages/obek/Runtime/Music/MusicZone.h"
#include "packages/obek/Runtime/Music/MusicZoneSwitcher.h"

#include "engine/audio/AudioPlayback.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tasks/TaskHandle.h"

#include <string>
#include <vector>

using namespace ObekTests;
using Kelmora::AudioModule::Cue::MusicCue;
using Kelmora::AudioModule::Music::MusicZone;
using Kelmora::AudioModule::Music::MusicZoneSwitcher;

namespace {

class Music : public MusicScene {
protected:
    void SetUp() override {
        MusicScene::SetUp();
        MakeClip("Theme", 10.0f);
        MakeClip("Other", 10.0f);
        LoadMusicScene();
        // Each cue has one clip with its own name, so the playing clip's name tells which theme is
        // heard. Both reach a final source volume of 0.5.
        a = MakeMusicCue("CUE_MUSIC_A", {"Theme"});
        b = MakeMusicCue("CUE_MUSIC_B", {"Other"});
    }
    // The number of playbacks started of clips named `clip`.
    static int Starts(const std::string& clip) {
        int count = 0;
        // Ended playbacks are still listed here, so repeats of a clip add up; entries without a
        // clip are skipped.
        for (const Engine::AudioPlayback& playback : Engine::AudioPlaybacks::Started())
            count += playback.clip && playback.clip->name() == clip ? 1 : 0;
        return count;
    }
    std::vector<std::shared_ptr<MusicCue>> Stack() {
        std::vector<std::shared_ptr<MusicCue>> cues;
        // The order is the player's own, from the head down to the theme that would play last.
        for (const auto& theme : Player()->ThemeStack())
            cues.push_back(theme->cue);
        return cues;
    }

    std::shared_ptr<MusicCue> a;
    std::shared_ptr<MusicCue> b;
};

TEST_F(Music, FirstThemeStartsAFrameLaterAndFadesInAlongTheCurve) {
    bool startedBeforeThePostLateUpdate = false;
    // Runs late in each frame's PreLateUpdate and remembers whether a source existed by then. As
    // one does exist when the frame is over, the start must come in a later phase.
    Engine::PlayerLoopSystemHandle watch = Engine::PlayerLoop::AddSystem(
        Engine::PlayerLoopTiming::PreLateUpdate, 1000,
        [this, &startedBeforeThePostLateUpdate] { startedBeforeThePostLateUpdate |= Player()->TransitionAudioSource() != nullptr; });
    Player()->Play(a, nullptr);
    EXPECT_EQ(Player()->TransitionAudioSource(), nullptr) << "nothing starts before the next frame";
    Run(1);
    EXPECT_FALSE(startedBeforeThePostLateUpdate);
    Engine::AudioSource* source = Player()->TransitionAudioSource();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_EQ(source->outputAudioMixerGroup(), Settings()->MusicMixerGroup()) << "the music switch reaches it";

    // Halfway through the fade the volume is half of the final 0.5, so 0.25.
    Run(5);
    EXPECT_NEAR(source->volume(), 0.25f, 1e-4f);
    Run(6);
    EXPECT_EQ(Current(), source);
    EXPECT_EQ(Player()->TransitionAudioSource(), nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

TEST_F(Music, ATransitionOfNoDurationSetsTheCurvesStartAndEnds) {
    // With duration 0 the curve's first key decides: 0.5 times the final 0.5 gives 0.25. The value
    // 1 at the curve's end is not reached.
    assets.Write("Audio/Transitions/Instant.asset.json", R"({"type": "Kelmora.AudioModule.Ambience.CrossfadeTransition",
        "fields": {"shape": {"keys": [{"time": 0, "value": 0.5, "inTangent": 0.5, "outTangent": 0.5},
                                      {"time": 1, "value": 1, "inTangent": 0.5, "outTangent": 0.5}]}, "duration": 0}})");
    Player()->Play(a, database->Load<Kelmora::AudioModule::Ambience::CrossfadeTransition>("Audio/Transitions/Instant.asset.json"));
    Run(2);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Player()->TransitionAudioSource(), nullptr);
    EXPECT_FLOAT_EQ(Current()->volume(), 0.25f);
}

TEST_F(Music, NextClipsTransitionEndsAsTheClipEnds) {
    MakeClip("Short", 3.0f);
    MakeClip("Next", 3.0f);
    std::shared_ptr<MusicCue> pair = MakeMusicCue("CUE_MUSIC_Pair", {"Short", "Next"});
    // The draws pick clip 0, Short, and then clip 1, Next.
    Engine::Random::QueueRanges({0, 1});
    Player()->Play(pair, Linear());
    // Short frames, so that the frame the handover lands in says when it happened.
    for (int frame = 0; frame < 100 && Current() == nullptr; ++frame)
        Run(1, 0.02);
    Engine::AudioSource* first = Current();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->clip()->name(), "Short");

    // The value -1 means that no crossfade has been seen yet. The loop notes the first clip's own
    // time when the second source appears, and counts the frames in which that clip has ended but
    // is still current.
    float crossfadeFrom = -1.0f;
    int framesAfterTheEnd = 0;
    for (int frame = 0; frame < 200 && Current() == first; ++frame) {
        if (crossfadeFrom < 0.0f && Player()->TransitionAudioSource() != nullptr)
            crossfadeFrom = first->time();
        framesAfterTheEnd += first->isPlaying() ? 0 : 1;
        Run(1, 0.02);
    }
    ASSERT_NE(Current(), first);
    EXPECT_EQ(Current()->clip()->name(), "Next");
    // A 3 s clip with a 1 s fade puts the start at 2 s. The tolerance of 0.07 allows about three
    // frames of 0.02 s.
    EXPECT_NEAR(crossfadeFrom, 2.0f, 0.07f) << "the crossfade starts its duration before the clip ends";
    EXPECT_LE(framesAfterTheEnd, 2) << "and hands over as the clip ends";
    EXPECT_NEAR(Current()->volume(), 0.5f, 1e-4f);
}

TEST_F(Music, PoppingACueFromBeneathLeavesTheHeadPlaying) {
    Player()->Play(a, nullptr);
    Settle();
    Player()->Play(b, nullptr);
    Settle();
    Engine::AudioSource* playing = Current();
    ASSERT_EQ(playing->clip()->name(), "Other");

    // The stack is b, a. Removing a cue that is not the head must change only the list, and the
    // frames that follow show that no transition starts.
    Player()->Pop(a, nullptr, {});
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<MusicCue>>{b}));
    Run(3);
    EXPECT_EQ(Current(), playing);
    EXPECT_EQ(Player()->TransitionAudioSource(), nullptr);
    EXPECT_FLOAT_EQ(playing->volume(), 0.5f);
}

TEST_F(Music, PoppingTheHeadsCueRemovesOnlyTheHead) {
    Player()->Play(a, nullptr);
    Player()->Play(b, nullptr);
    Player()->Play(a, nullptr);
    Settle();
    // The stack is a, b, a, with the same cue in it twice. Only the front entry goes, so b plays
    // next and the older a stays below it.
    Player()->Pop(a, nullptr, {});
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<MusicCue>>{b, a}));
    Settle();
    EXPECT_EQ(Current()->clip()->name(), "Other");
}

TEST_F(Music, PoppingTheLastThemeFadesOutAndReturnsTheSource) {
    Player()->Play(a, nullptr);
    Settle();
    Engine::AudioSource* source = Current();
    // A null cue pops whatever is the head. Half volume comes after six frames, as in the fade-in:
    // one before the fade starts and five of fading.
    Player()->Pop(nullptr, nullptr, {});
    Run(6);
    EXPECT_NEAR(source->volume(), 0.25f, 1e-4f);
    Run(6);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(source->gameObject().activeSelf()) << "back in the pool";
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Music, ReplayingTheOneClipCueKeepsItsSourceAndReturnsTheSpare) {
    Player()->Play(a, nullptr);
    Settle();
    Engine::AudioSource* source = Current();
    // The cue's only clip is already playing, so the current source carries on and the one taken
    // for the transition goes back to the pool.
    Player()->Play(a, nullptr);
    Run(2);
    EXPECT_EQ(Current(), source);
    EXPECT_EQ(Player()->TransitionAudioSource(), nullptr);
    EXPECT_EQ(ActiveSources(), 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Starts("Theme"), 1);
}

TEST_F(Music, OfTwoPlaysInOneFrameOnlyTheLaterPlays) {
    Player()->Play(a, nullptr);
    Player()->Play(b, nullptr);
    // The player acts on the stack a frame later and finds only b at the head, so a's clip is not
    // started at all.
    Settle();
    EXPECT_EQ(Starts("Theme"), 0);
    EXPECT_EQ(Starts("Other"), 1);
    EXPECT_EQ(Current()->clip()->name(), "Other");
}

TEST_F(Music, WhileGameTimeStandsStillNoNextClipIsScheduled) {
    MakeClip("Short", 3.0f);
    std::shared_ptr<MusicCue> shortCue = MakeMusicCue("CUE_MUSIC_Short", {"Short"});
    Player()->Play(shortCue, nullptr);
    Settle();
    // Scale 0 stops game time but not the sound: the 3 s clip runs out, while the step that brings
    // in the next clip waits on game time. It comes once the scale is 1 again.
    Engine::Time::SetTimeScale(0.0f);
    Run(40);
    EXPECT_EQ(Starts("Short"), 1);
    EXPECT_FALSE(Current()->isPlaying()) << "the clip ended in silence";

    Engine::Time::SetTimeScale(1.0f);
    Run(40);
    EXPECT_EQ(Starts("Short"), 2) << "game time running again, the theme goes on";
}

TEST_F(Music, LoweringTheVolumeOnTheSameClipHoldsTheLowerVolume) {
    std::shared_ptr<MusicCue> loud = MakeMusicCue("CUE_MUSIC_Loud", {"Theme"}, 2.0f);
    Player()->Play(loud, nullptr);
    Settle();
    ASSERT_FLOAT_EQ(Current()->volume(), 1.0f);
    // The loud cue stands at 2 * 0.5 = 1. The new cue has the same clip, so playback goes on and
    // the volume is 0.5 from the first frame, with no ramp or dip.
    Player()->Play(a, nullptr);
    for (int frame = 0; frame < 16; ++frame) {
        Run(1);
        EXPECT_FLOAT_EQ(Current()->volume(), 0.5f) << "frame " << frame;
    }
}

TEST_F(Music, RaisingTheVolumeOnTheSameClipRampsUpFromWhereItStands) {
    std::shared_ptr<MusicCue> quiet = MakeMusicCue("CUE_MUSIC_Quiet", {"Theme"}, 0.5f);
    Player()->Play(quiet, nullptr);
    Settle();
    ASSERT_FLOAT_EQ(Current()->volume(), 0.25f);
    // Unlike a lower volume, a higher one is approached through the transition: it climbs from the
    // present 0.25 to 0.5 and must not restart from 0.
    Player()->Play(a, nullptr);
    Run(2);
    EXPECT_GE(Current()->volume(), 0.25f);
    EXPECT_LT(Current()->volume(), 0.5f);
    Run(12);
    EXPECT_FLOAT_EQ(Current()->volume(), 0.5f);
}

TEST_F(Music, AFailedLoadFailsItsTaskAndPoppingOntoItFadesOutAndWaits) {
    Player()->Play(a, nullptr);
    Settle();
    // The theme enters the stack when loading starts, not when it ends, so a failed load leaves an
    // unloaded head above a.
    auto load = Engine::Start(Player()->LoadAndPlay(Engine::Content::AssetReference("music-broken"), nullptr, {}));
    Run(1);
    MusicTestBindings::Loader()->Fail("music-broken",
                                      std::make_exception_ptr(Engine::InvalidOperationException("no such bundle")));
    EXPECT_TRUE(load.IsFaulted());
    ASSERT_EQ(Player()->ThemeStack().size(), 2u);
    EXPECT_FALSE(Player()->ThemeStack().front()->isLoaded) << "the failed theme stays";

    Player()->Play(b, nullptr);
    Settle();
    Engine::CancellationTokenSource wait;
    // Popping b uncovers the theme that never loaded. With nothing to fade to, the music fades out
    // and the pop keeps waiting until its token is cancelled, after which no source may start.
    Player()->Pop(nullptr, nullptr, wait.Token());
    Run(15);
    EXPECT_EQ(Current(), nullptr) << "the music faded out";
    EXPECT_EQ(ActiveSources(), 0);
    wait.Cancel();
    Run(2);
    EXPECT_EQ(ActiveSources(), 0);
}

TEST_F(Music, ALoadedThemePlaysWhenItIsTheHead) {
    auto load = Engine::Start(Player()->LoadAndPlay(Engine::Content::AssetReference("music-a"), nullptr, {}));
    Run(1);
    MusicTestBindings::Loader()->Complete("music-a", a);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    Settle();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->clip()->name(), "Theme");

    // LoadAndPushBack adds its theme at the end of the stack, where LoadAndPlay adds it at the
    // head, so the current music is left alone.
    auto behind = Engine::Start(Player()->LoadAndPushBack(Engine::Content::AssetReference("music-b"), nullptr, {}));
    Run(1);
    MusicTestBindings::Loader()->Complete("music-b", b);
    Settle();
    EXPECT_EQ(Current()->clip()->name(), "Theme") << "a theme pushed behind does not play";
    EXPECT_EQ(Stack(), (std::vector<std::shared_ptr<MusicCue>>{a, b}));
}

TEST_F(Music, MuteAndResumeReachTheSources) {
    Player()->Play(a, nullptr);
    Settle();
    Player()->Mute();
    EXPECT_TRUE(Current()->mute());
    Player()->Resume();
    EXPECT_FALSE(Current()->mute());
}

class MusicZones : public MusicScene {
protected:
    // The assets are written before a test loads its scene, because the zones in the scene JSON
    // refer to them by path.
    void SetUp() override {
        MusicScene::SetUp();
        MakeClip("Theme", 10.0f);
        assets.Write("Audio/Categories/Arena.asset.json", R"({"type": "Engine.TextAsset"})");
        MakeMusicCue("CUE_MUSIC_A", {"Theme"});
    }
    // Builds one scene object with a trigger box of side 4 and a zone for the category Arena. The
    // zone component takes id + 1, so object ids must leave a gap, as 10 and 12 do. The fields
    // text follows a comma and must hold at least one JSON member.
    static std::string Zone(int id, const std::string& fields) {
        return R"({"id": )" + std::to_string(id) + R"(, "name": "Zone)" + std::to_string(id) + R"(", "components": [
            {"type": "Engine.BoxCollider", "fields": {"isTrigger": true, "size": [4, 4, 4]}},
            {"type": "Kelmora.AudioModule.Music.MusicZone", "id": )" + std::to_string(id + 1) +
               R"(, "fields": {"cue": "Audio/Cues/CUE_MUSIC_A.asset.json",
                "categoryId": "Audio/Categories/Arena.asset.json", )" + fields + "}}]}";
    }
    MusicZone* ZoneAt(const std::string& name) { return Engine::GameObject::Find(name)->GetComponent<MusicZone>(); }
    std::shared_ptr<Engine::TextAsset> Arena() { return database->Load<Engine::TextAsset>("Audio/Categories/Arena.asset.json"); }
};

TEST_F(MusicZones, APlayerEnteringPlaysTheCueAndLeavingPopsIt) {
    // The zone's box reaches from -2 to 2 on each axis, and both spheres of radius 0.5 start
    // outside it at x = 10.
    LoadMusicScene(Zone(10, R"("handleEnter": true, "handleExit": true)") + R"(,
        {"id": 20, "name": "Hero", "tag": "Player", "transform": {"position": [10, 0, 0]},
         "components": [{"type": "Engine.SphereCollider", "fields": {"isTrigger": true, "radius": 0.5}}]},
        {"id": 30, "name": "Crate", "transform": {"position": [10, 0, 0]},
         "components": [{"type": "Engine.SphereCollider", "fields": {"isTrigger": true, "radius": 0.5}}]})");
    Engine::GameObject::Find("Crate")->transform().SetPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    // Physics needs frames to report an overlap, so each move is followed by a few.
    Run(3);
    EXPECT_TRUE(Player()->ThemeStack().empty()) << "only a player counts";

    Engine::GameObject::Find("Hero")->transform().SetPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    Run(3);
    ASSERT_EQ(Player()->ThemeStack().size(), 1u);
    Engine::GameObject::Find("Hero")->transform().SetPosition(Engine::Vector3(10.0f, 0.0f, 0.0f));
    Run(3);
    EXPECT_TRUE(Player()->ThemeStack().empty());
}

TEST_F(MusicZones, ASwitcherWakesAZoneThatAwaitsAnExplicitAwake) {
    // Zone10 asks for an explicit awake and is disabled after loading, while Zone12 starts
    // enabled. Both are registered under their category even when disabled, so the switcher can
    // reach them.
    LoadMusicScene(Zone(10, R"("requireExplicitAwake": true)") + "," + Zone(12, R"("handleEnter": false)") + R"(,
        {"id": 20, "name": "Switcher", "components": [
            {"type": "Kelmora.AudioModule.Music.MusicZoneSwitcher", "fields": {"handleEnter": true, "handleExit": true}}]})");
    EXPECT_FALSE(ZoneAt("Zone10")->enabled());
    EXPECT_TRUE(ZoneAt("Zone12")->enabled());
    EXPECT_EQ(Player()->ZonesOf("Arena").size(), 2u) << "registered from creation";

    auto* switcher = Engine::GameObject::Find("Switcher")->GetComponent<MusicZoneSwitcher>();
    switcher->Enter(Arena());
    EXPECT_TRUE(ZoneAt("Zone10")->enabled());
    // Leaving the category disables both zones, even Zone12, which does not require an explicit
    // awake.
    switcher->Exit(Arena());
    EXPECT_FALSE(ZoneAt("Zone10")->enabled());
    EXPECT_FALSE(ZoneAt("Zone12")->enabled());
    switcher->Enter(Arena());
    EXPECT_TRUE(ZoneAt("Zone12")->enabled()) << "a zone switched off by category wakes again";

    // Destroy is deferred, so a frame has to pass before the zone leaves the player's list.
    Engine::Object::Destroy(&ZoneAt("Zone12")->gameObject());
    Run(1);
    EXPECT_EQ(Player()->ZonesOf("Arena").size(), 1u) << "unregistered when destroyed";
}

TEST_F(MusicZones, ACategoryCueAnswersACategoryOfTheSameName) {
    // This is a different asset with the same name as the cue's category. Comparing by name lets
    // the copy start the cue and the original end it, while Menu is ignored.
    assets.Write("Audio/Categories/Copies/Arena.asset.json", R"({"type": "Engine.TextAsset"})");
    assets.Write("Audio/Categories/Menu.asset.json", R"({"type": "Engine.TextAsset"})");
    LoadMusicScene(R"({"id": 10, "name": "Cue", "components": [{"type": "Kelmora.AudioModule.Music.MusicCategoryCue",
        "fields": {"categoryId": "Audio/Categories/Arena.asset.json", "cue": "Audio/Cues/CUE_MUSIC_A.asset.json"}}]})");
    auto* cue = Engine::GameObject::Find("Cue")->GetComponent<Kelmora::AudioModule::Music::MusicCategoryCue>();
    cue->Enter(database->Load<Engine::TextAsset>("Audio/Categories/Menu.asset.json"));
    EXPECT_TRUE(Player()->ThemeStack().empty());
    cue->Enter(database->Load<Engine::TextAsset>("Audio/Categories/Copies/Arena.asset.json"));
    ASSERT_EQ(Player()->ThemeStack().size(), 1u);
    cue->Exit(Arena());
    EXPECT_TRUE(Player()->ThemeStack().empty());
}

TEST_F(MusicZones, SwitchingAZoneOffPopsItsCue) {
    LoadMusicScene(Zone(10, R"("handleExit": true)"));
    // The cue is played directly, with nobody inside the zone. Disabling a zone that handles exits
    // still pops its cue, and does so at once, without a frame in between.
    Player()->Play(database->Load<MusicCue>("Audio/Cues/CUE_MUSIC_A.asset.json"), nullptr);
    ZoneAt("Zone10")->Disable();
    EXPECT_TRUE(Player()->ThemeStack().empty());
}

} // namespace
