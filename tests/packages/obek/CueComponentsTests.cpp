/*
 * Checks the components that turn engine events into sound cues: an object being enabled, a method
 * called by name, an animator state being entered, a footstep, a category being announced. Most
 * tests connect a component to the scene's own cue source and read the result from the scheduler's
 * playing records, while one uses a recording scheduler to see which call was made. Components
 * need their source, through Construct or container injection, before they can play. The listener
 * anchors are checked on the position constraint they feed.
 */
#include "ObekScene.h"

#include "packages/obek/Runtime/Components/AnimatorCategoryBroadcaster.h"
#include "packages/obek/Runtime/Components/AnimatorCategoryCue.h"
#include "packages/obek/Runtime/Components/AnimatorCue.h"
#include "packages/obek/Runtime/Components/AnimatorEventCue.h"
#include "packages/obek/Runtime/Components/AudioListenerAnchor.h"
#include "packages/obek/Runtime/Components/EventCue.h"
#include "packages/obek/Runtime/Components/FootstepsCue.h"
#include "packages/obek/Runtime/Components/FootstepsSurface.h"
#include "packages/obek/Runtime/Components/GameObjectCue.h"
#include "packages/obek/Runtime/Components/ICategoryCueListener.h"
#include "packages/obek/Runtime/Components/SfxCategoryCue.h"
#include "packages/obek/Runtime/RegisterObekTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PersistentMethods.h"

#include <string>
#include <utility>
#include <vector>

using namespace ObekTests;
using namespace Kelmora::AudioModule::Components;
using Kelmora::AudioModule::IAudioScheduler;
using Kelmora::AudioModule::Cue::SfxCue;

namespace {

// Which scheduler form each call reached, and the pitch of any override.
class RecordingScheduler : public IAudioScheduler {
public:
    // None of these methods touches the handler or looks at the cue or vectors, so this scheduler
    // shows only the form and order of the calls.
    Result TrySchedule(const std::shared_ptr<SfxCue>&, Engine::Vector3, Engine::Vector3, Handler&) override {
        calls.push_back("Try");
        return Result::Success;
    }
    Result TrySchedule(const std::shared_ptr<SfxCue>&, Engine::Vector3, Engine::Vector3,
                       const SfxCue::PlaybackSettings& settings, Handler&) override {
        // std::to_string writes six decimals, so a pitch of 0 is recorded as "0.000000".
        calls.push_back("TryOverride " + std::to_string(settings.pitch));
        return Result::Success;
    }
    void ForceSchedule(const std::shared_ptr<SfxCue>&, Engine::Vector3, Engine::Vector3, Handler&) override {
        calls.push_back("Force");
    }
    void ForceSchedule(const std::shared_ptr<SfxCue>&, Engine::Vector3, Engine::Vector3,
                       const SfxCue::PlaybackSettings& settings, Handler&) override {
        calls.push_back("ForceOverride " + std::to_string(settings.pitch));
    }
    std::vector<std::string> calls;
};

// A real component, so that a broadcaster can find it on a game object through the listener
// interface. It keeps messages in order of arrival, which exposes a missing or doubled one.
class Listener : public Engine::MonoBehaviour, public ICategoryCueListener {
public:
    void Enter(const std::shared_ptr<Engine::TextAsset>& category) override { heard.push_back("Enter " + category->name()); }
    void Exit(const std::shared_ptr<Engine::TextAsset>& category) override { heard.push_back("Exit " + category->name()); }
    std::vector<std::string> heard;
};

class Cues : public ObekScene {
protected:
    // The category assets are written before the scene is loaded. Clearing the log last keeps
    // start-up lines out of the later log checks.
    void SetUp() override {
        ObekScene::SetUp();
        assets.Write("Audio/Categories/Jump.asset.json", R"({"type": "Engine.TextAsset"})");
        assets.Write("Audio/Categories/Land.asset.json", R"({"type": "Engine.TextAsset"})");
        assets.Write("Audio/Categories/Grass.asset.json", R"({"type": "Engine.TextAsset"})");
        assets.Write("Audio/Categories/Stone.asset.json", R"({"type": "Engine.TextAsset"})");
        LoadScene();
        InitializeAudio();
        log->lines.clear();
    }
    std::shared_ptr<Engine::TextAsset> Text(const std::string& name) {
        return database->Load<Engine::TextAsset>("Audio/Categories/" + name + ".asset.json");
    }
    // This source plays through the same scheduler that Scheduler() returns, so a cue started by a
    // component shows up in PlayingOf.
    std::shared_ptr<AudioCueSource> Source() { return Container().Resolve<std::shared_ptr<AudioCueSource>>(); }
    Engine::GameObject* Object(const std::string& name) {
        return Engine::GameObject::Create(name, Engine::SceneManager::GetSceneAt(0));
    }
    // The count covers all playbacks started so far, so compare it with an earlier reading, not
    // with zero.
    std::size_t Started() const { return Engine::AudioPlaybacks::Started().size(); }
};

} // namespace

TEST_F(Cues, TheFourFlagCombinationsReachTheFourSchedulerForms) {
    auto scheduler = std::make_shared<RecordingScheduler>();
    AudioCueSource source(scheduler);
    auto cue = MakeCue("CUE_SFX_Flags", "Long");
    Engine::GameObject* object = Object("Emitter");
    // Force is the outer loop, so the order is neither flag, override only, force only, both. Each
    // pass uses a new state whose override settings keep their defaults, hence the recorded pitch
    // of 0.
    for (bool force : {false, true}) {
        for (bool override : {false, true}) {
            AudioCueSource::State state;
            state.forcePlayback = force;
            state.shouldOverridePlaybackSettings = override;
            source.Handle(cue, state, object->transform());
        }
    }
    const std::vector<std::string> expected = {"Try", "TryOverride 0.000000", "Force", "ForceOverride 0.000000"};
    EXPECT_EQ(scheduler->calls, expected);
}

TEST_F(Cues, AContainerWithTheOverridesDefaultsPlaysAtPitchZero) {
    auto cue = MakeCue("CUE_SFX_Override", "Long");
    auto* container = Object("Button")->AddComponent<EventCue>();
    container->Construct(Source());
    container->SetCue(cue);
    // Turning on the override without filling it in makes its default pitch of 0 win over the
    // cue's 1. The flag is read at each play, so switching it off brings pitch 1 back for the next
    // sound.
    container->State().shouldOverridePlaybackSettings = true;

    container->Play_SFX();
    // Calling back() on an empty list is undefined, so the test stops here if nothing plays. The
    // newest playback is the last entry.
    ASSERT_FALSE(Scheduler()->PlayingOf(*cue).empty());
    EXPECT_FLOAT_EQ(Scheduler()->PlayingOf(*cue).back()->source->pitch(), 0.0f);

    container->State().shouldOverridePlaybackSettings = false;
    container->Play_SFX();
    EXPECT_FLOAT_EQ(Scheduler()->PlayingOf(*cue).back()->source->pitch(), 1.0f);
}

TEST_F(Cues, AGameObjectCuePlaysEachTimeItIsEnabled) {
    auto cue = MakeCue("CUE_SFX_Enable", "Long");
    Engine::GameObject* object = Object("Popup");
    // The object stays inactive while the component is added, so it cannot be enabled before its
    // source and cue are set.
    object->SetActive(false);
    auto* container = object->AddComponent<GameObjectCue>();
    container->Construct(Source());
    container->SetCue(cue);

    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    // Two entries also show that deactivating the object does not end the sound it started.
    EXPECT_EQ(Scheduler()->PlayingOf(*cue).size(), 2u);
}

TEST_F(Cues, ACategoryCuePlaysTheMatchingEntryAndNothingForAnUnknownOne) {
    auto jump = MakeCue("CUE_SFX_Jump", "Long");
    auto* container = Object("Hero")->AddComponent<SfxCategoryCue>();
    container->Construct(Source());
    container->SetCategories({{Text("Jump"), jump}});
    const std::size_t before = Started();

    // A category without an entry means nothing to play, not an error, so neither a start nor a
    // log line follows.
    container->Play_SFX(Text("Land"));
    EXPECT_EQ(Started(), before);
    container->Play_SFX(Text("Jump"));
    EXPECT_EQ(Started(), before + 1);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(Cues, EventsInFilesReachTheContainersEntryPointsByName) {
    Kelmora::AudioModule::RegisterObekTypes();
    auto cue = MakeCue("CUE_SFX_Click", "Long");
    auto* container = Object("Button")->AddComponent<EventCue>();
    container->Construct(Source());
    container->SetCue(cue);

    EXPECT_TRUE(Engine::UI::PersistentMethods::Invoke(*container, "Play_SFX"));
    EXPECT_EQ(Scheduler()->PlayingOf(*cue).size(), 1u);
    // The walker has no cue source and no surfaces, so the true result here is about the name
    // alone. Names are looked up per component type, which is why the event cue does not know
    // Play_Footsteps.
    auto* steps = Object("Walker")->AddComponent<FootstepsCue>();
    EXPECT_TRUE(Engine::UI::PersistentMethods::Invoke(*steps, "Play_Footsteps"));
    EXPECT_FALSE(Engine::UI::PersistentMethods::Invoke(*container, "Play_Footsteps"));
}

TEST_F(Cues, FootstepsFollowTheMarkedSurfaceAndProbeOnlyWhenMoved) {
    auto grass = MakeCue("CUE_SFX_Grass", "Long");
    auto stone = MakeCue("CUE_SFX_Stone", "Long");
    // The slabs are 10 wide and centred at x = 0 and x = 50, so they do not overlap. Their tops
    // lie at y = 0.5.
    Engine::GameObject* ground = Object("Stone ground");
    ground->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(10, 1, 10));
    ground->AddComponent<FootstepsSurface>()->SetSurfaceType(Text("Stone"));
    Engine::GameObject* plain = Object("Unmarked ground");
    plain->transform().SetPosition(Engine::Vector3(50, 0, 0));
    plain->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(10, 1, 10));

    Engine::GameObject* walker = Object("Walker");
    walker->transform().SetPosition(Engine::Vector3(0, 5, 0));
    auto* steps = walker->AddComponent<FootstepsCue>();
    steps->Construct(Source());
    // Grass comes first in the list, which makes it the fallback for ground without a surface
    // mark.
    steps->SetSurfaces({{Text("Grass"), grass}, {Text("Stone"), stone}});
    steps->SetSurfaceLayer(Engine::LayerMask(~0));
    int raised = 0;
    auto subscription = steps->OnFootstep.Subscribe([&raised] { ++raised; });

    Run(3, 0.02);
    EXPECT_EQ(steps->ProbeCount(), 0) << "no probe while still";
    // The walker drops from 5 to 1.2, which is 0.7 above the slab. Three frames follow but only
    // one probe, since the position changed once.
    walker->transform().SetPosition(Engine::Vector3(0, 1.2f, 0));
    Run(3, 0.02);
    EXPECT_EQ(steps->ProbeCount(), 1);
    steps->Play_Footsteps();
    EXPECT_EQ(Scheduler()->PlayingOf(*stone).size(), 1u);

    walker->transform().SetPosition(Engine::Vector3(50, 1.2f, 0));
    // The frame lets the probe see the new ground before the step is played.
    Run(1, 0.02);
    steps->Play_Footsteps();
    EXPECT_EQ(Scheduler()->PlayingOf(*grass).size(), 1u) << "an unmarked collider falls back to the first surface";
    EXPECT_EQ(raised, 2);
}

TEST_F(Cues, AnAnimatorCueIsInjectedWithItsAnimatorsObjectAndPlaysOnEnter) {
    MakeCue("CUE_SFX_Step", "Long");
    // The animator starts in Idle, which has no behaviour, so the first frame plays nothing. The
    // trigger Go then leads to Walk, whose behaviour plays the cue on entry.
    assets.Write("Audio/Behaviours/StepCue.asset.json", R"({"type": "Kelmora.AudioModule.Components.AnimatorCue",
        "fields": {"cue": "Audio/Cues/CUE_SFX_Step.asset.json"}})");
    assets.Write("Audio/Animator.asset.json", R"({"type": "Engine.AnimatorController", "fields": {
        "parameters": [{"name": "Go", "type": "Trigger"}],
        "states": [{"name": "Idle"}, {"name": "Walk", "behaviours": ["Audio/Behaviours/StepCue.asset.json"]}],
        "transitions": [{"from": "Idle", "to": "Walk", "trigger": "Go"}]}})");
    Engine::GameObject* hero = Object("Hero");
    auto* animator = hero->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(database->Load<Engine::AnimatorController>("Audio/Animator.asset.json"));
    // Injection comes after the controller is set, because the behaviours that need a cue source
    // come with the controller.
    Container().InjectGameObject(*hero);
    auto cue = database->Load<SfxCue>("Audio/Cues/CUE_SFX_Step.asset.json");

    Run(1);
    EXPECT_TRUE(Scheduler()->PlayingOf(*cue).empty());
    animator->SetTrigger("Go");
    Run(1);
    EXPECT_EQ(Scheduler()->PlayingOf(*cue).size(), 1u);
}

TEST_F(Cues, AnAnimatorEventCueFindsTheEventCueOrSaysItIsMissing) {
    auto cue = MakeCue("CUE_SFX_Event", "Long");
    Engine::GameObject* parent = Object("Parent");
    auto* container = parent->AddComponent<EventCue>();
    container->Construct(Source());
    container->SetCue(cue);
    Engine::GameObject* child = Object("Child");
    child->transform().SetParent(&parent->transform());
    auto* animator = child->AddComponent<Engine::Animator>();

    assets.Write("Audio/Behaviours/Own.asset.json", R"({"type": "Kelmora.AudioModule.Components.AnimatorEventCue"})");
    assets.Write("Audio/Behaviours/Parent.asset.json",
                 R"({"type": "Kelmora.AudioModule.Components.AnimatorEventCue", "fields": {"shouldLookupParent": true}})");
    auto own = database->Load<AnimatorEventCue>("Audio/Behaviours/Own.asset.json")->Instantiate();
    auto lookup = database->Load<AnimatorEventCue>("Audio/Behaviours/Parent.asset.json")->Instantiate();

    // Without shouldLookupParent only the animator's own object is searched. The child has no
    // EventCue, and the Russian message says that none was found on it. The second behaviour finds
    // the parent's and plays it.
    own->OnStateEnter(*animator, {}, 0);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Не найден EventCue на Child"));
    lookup->OnStateEnter(*animator, {}, 0);
    EXPECT_EQ(Scheduler()->PlayingOf(*cue).size(), 1u);
}

TEST_F(Cues, ForceChangeTrueSkipsTheCategoryCue) {
    auto jump = MakeCue("CUE_SFX_Jump", "Long");
    assets.Write("Audio/Behaviours/JumpCategory.asset.json", R"({"type": "Kelmora.AudioModule.Components.AnimatorCategoryCue",
        "fields": {"cueCategory": "Audio/Categories/Jump.asset.json", "explicitRequireListener": true}})");
    auto behaviour = database->Load<AnimatorCategoryCue>("Audio/Behaviours/JumpCategory.asset.json")->Instantiate();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter("ForceChange", Engine::AnimatorControllerParameterType::Bool).AddState("Idle", 1.0f);

    Engine::GameObject* hero = Object("Hero");
    auto* animator = hero->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* categories = hero->AddComponent<SfxCategoryCue>();
    categories->Construct(Source());
    categories->SetCategories({{Text("Jump"), jump}});

    // The parameter is read at each entry, so the same behaviour instance that skips its cue here
    // plays it once the value is false.
    animator->SetBool("ForceChange", true);
    behaviour->OnStateEnter(*animator, {}, 0);
    EXPECT_TRUE(Scheduler()->PlayingOf(*jump).empty());
    animator->SetBool("ForceChange", false);
    behaviour->OnStateEnter(*animator, {}, 0);
    EXPECT_EQ(Scheduler()->PlayingOf(*jump).size(), 1u);

    Engine::GameObject* bare = Object("Bare");
    // This animator has no controller and so no ForceChange parameter; the behaviour still goes on
    // to look for its listener. The Russian message says that no SfxCategoryCue was found on Bare.
    auto* plain = bare->AddComponent<Engine::Animator>();
    behaviour->OnStateEnter(*plain, {}, 0);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Не найден SfxCategoryCue на Bare"));
}

TEST_F(Cues, TheBroadcasterDefersExitsByAFrame) {
    assets.Write("Audio/Behaviours/Zone.asset.json", R"({"type": "Kelmora.AudioModule.Components.AnimatorCategoryBroadcaster",
        "fields": {"categoryId": "Audio/Categories/Land.asset.json", "errorIfMissingZones": true}})");
    auto behaviour = database->Load<AnimatorCategoryBroadcaster>("Audio/Behaviours/Zone.asset.json")->Instantiate();
    Engine::GameObject* hero = Object("Hero");
    auto* animator = hero->AddComponent<Engine::Animator>();
    auto* own = hero->AddComponent<Listener>();
    Engine::GameObject* child = Object("Zone");
    child->transform().SetParent(&hero->transform());
    auto* nested = child->AddComponent<Listener>();

    behaviour->OnStateEnter(*animator, {}, 0);
    EXPECT_EQ(own->heard, std::vector<std::string>{"Enter Land"});
    EXPECT_EQ(nested->heard, std::vector<std::string>{"Enter Land"});

    // An exit is held back for a frame, and an entry arriving in that time cancels it. The entry
    // is not sent again either, so the listeners stay at one message.
    behaviour->OnStateExit(*animator, {}, 0);
    behaviour->OnStateEnter(*animator, {}, 0);
    Run(2);
    EXPECT_EQ(own->heard.size(), 1u) << "an exit and a re-enter in one frame send nothing";

    // Two exits before the deferred message goes out collapse into a single one.
    behaviour->OnStateExit(*animator, {}, 0);
    behaviour->OnStateExit(*animator, {}, 0);
    EXPECT_EQ(own->heard.size(), 1u) << "the exit waits a frame";
    Run(2);
    const std::vector<std::string> expected = {"Enter Land", "Exit Land"};
    EXPECT_EQ(own->heard, expected);
    EXPECT_EQ(nested->heard, expected);

    behaviour->OnStateEnter(*animator, {}, 0);
    EXPECT_EQ(own->heard.back(), "Enter Land") << "no exit is pending any more";

    Engine::GameObject* lonely = Object("Lonely");
    auto* bare = lonely->AddComponent<Engine::Animator>();
    // A separate instance is used, so nothing the first one holds for the hero takes part. The
    // Russian message says that no listener was found on the object or its children.
    behaviour->Instantiate()->OnStateEnter(*bare, {}, 0);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Не найден ICategoryCueListener на Lonely или дочерних объектах"));
}

TEST_F(Cues, TwoAnchorsBlendAndDisablingBothInEitherOrderLeavesNoSource) {
    auto* listener = Container().Resolve<Engine::AudioListener*>();
    // Both orders of switching off are run: whichever anchor goes first, the other must still be
    // able to remove its own source from the constraint.
    for (bool firstGoesFirst : {true, false}) {
        Engine::GameObject* a = Object("A");
        Engine::GameObject* b = Object("B");
        b->transform().SetPosition(Engine::Vector3(4, 0, 2));
        for (Engine::GameObject* anchor : {a, b}) {
            // The anchor stays inactive until it is injected, so it is enabled only once its
            // dependencies are there.
            anchor->SetActive(false);
            anchor->AddComponent<AudioListenerAnchor>();
            Container().InjectGameObject(*anchor);
            anchor->SetActive(true);
        }

        auto* constraint = listener->gameObject().GetComponent<Engine::PositionConstraint>();
        ASSERT_NE(constraint, nullptr);
        EXPECT_EQ(constraint->sourceCount(), 2);
        Run(1);
        // The anchors at (0, 0, 0) and (4, 0, 2) count equally, so the listener goes to their
        // midpoint, (2, 0, 1).
        EXPECT_EQ(listener->transform().position(), Engine::Vector3(2, 0, 1));

        (firstGoesFirst ? a : b)->SetActive(false);
        (firstGoesFirst ? b : a)->SetActive(false);
        // The constraint stays active without sources, so the anchors of the next pass can move
        // the listener again.
        EXPECT_EQ(constraint->sourceCount(), 0);
        EXPECT_TRUE(constraint->constraintActive());
        // Destroyed at once rather than at the end of the frame, so the next pass starts without
        // this pass's anchors.
        Engine::Object::DestroyImmediate(a);
        Engine::Object::DestroyImmediate(b);
    }
}
