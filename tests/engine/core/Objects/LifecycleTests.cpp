/*
 * Checks the order and timing of script hooks through creation, activation, frames, pausing and
 * destruction. Scripts append their label and hook name to a shared journal, and the tests compare
 * it as a whole, so an extra or missing call fails as surely as a misplaced one. The fixture
 * clears the journal and makes a scene; tests clear it again to drop the entries of their own
 * preparation. Frame lengths are chosen with care: a fixed step comes after 0.02 seconds, so
 * shorter frames leave FixedUpdate out.
 */
#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> journal;

// Notes each hook it receives as label, dot, hook name, such as "A.Awake", so that several
// recorders can share one journal.
class Recorder : public MonoBehaviour {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // One hook serves both directions; the argument decides which name is noted.
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* hook) { journal.push_back(label_ + "." + hook); }
    std::string label_;
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        SceneManager::CreateScene("Test");
    }
    EngineRuntime runtime;
};

} // namespace

TEST_F(Lifecycle, HooksRunInOrderAcrossComponentsWithStartBeforeFirstUpdate) {
    GameObject* object = GameObject::Create("Host");
    object->AddComponent<Recorder>("A");
    object->AddComponent<Recorder>("B");
    runtime.RunFrames(1, 0.02);

    // Awake and OnEnable come in pairs for each component, as they run inside AddComponent. From
    // Start on, a hook goes to both components before the next hook begins.
    const std::vector<std::string> expected{"A.Awake",       "A.OnEnable",    "B.Awake",  "B.OnEnable",
                                            "A.Start",       "B.Start",       "A.FixedUpdate", "B.FixedUpdate",
                                            "A.Update",      "B.Update",      "A.LateUpdate",  "B.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, ComponentAddedDuringTheFrameStartsAtTheNextUpdate) {
    GameObject* object = GameObject::Create("Host");
    object->AddComponent<Recorder>("A");
    runtime.RunFrames(1, 0.01); // no fixed step yet
    journal.clear();

    object->AddComponent<Recorder>("C");
    // No frame has run since the component was added, so these two hooks do not wait for one.
    EXPECT_EQ(journal, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    journal.clear();
    // The two frames add up to 0.015 seconds, still short of a fixed step, so no FixedUpdate is
    // expected.
    runtime.RunFrames(1, 0.005);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectGetsAwakeOnlyWhenActivated) {
    GameObject* object = GameObject::Create("Host");
    object->SetActive(false);
    object->AddComponent<Recorder>("A");
    runtime.RunFrames(2, 0.01);
    EXPECT_TRUE(journal.empty());

    object->SetActive(true);
    // Switched off again before any frame, so Start is not reached.
    object->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwakenedButNotStartedOrUpdated) {
    GameObject* object = GameObject::Create("Host");
    auto* recorder = object->AddComponent<Recorder>("A");
    recorder->SetEnabled(false);
    // Drops Awake, OnEnable and OnDisable, which have already run by now.
    journal.clear();
    runtime.RunFrames(1, 0.02);
    EXPECT_TRUE(journal.empty());
    recorder->SetEnabled(true);
    // The 0.02 frame before used up its fixed step and 0.01 is too short for another, hence no
    // FixedUpdate in the list.
    runtime.RunFrames(1, 0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedObjectReadsAsNullFromTheNextFrameNotBefore) {
    GameObject* object = GameObject::Create("Host");
    // Held as a Ref, which can be asked after the object has gone; a raw pointer could not.
    Ref<Recorder> recorder = object->AddComponent<Recorder>("A");
    Ref<GameObject> child = GameObject::Create("Child");
    child->transform().SetParent(&object->transform());
    runtime.RunFrames(1, 0.01);
    journal.clear();

    Object::Destroy(object);
    // Two separate questions: the Ref still leads to the object until the frame is over, while
    // IsAlive turns false at once. The child shows that both hold for descendants as well.
    EXPECT_TRUE(recorder);
    EXPECT_FALSE(recorder->IsAlive());
    EXPECT_TRUE(child);
    EXPECT_FALSE(child->IsAlive());

    runtime.RunFrames(1, 0.01);
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(child);
    // Destroyed this frame: no Update, but OnDisable and OnDestroy at the end of the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateDeliversHooksAndNullsRefsAtOnce) {
    GameObject* object = GameObject::Create("Host");
    Ref<Recorder> recorder = object->AddComponent<Recorder>("A");
    journal.clear();
    // Destroys just the component. The object remains and is asked afterwards to show that it no
    // longer lists the recorder.
    Object::DestroyImmediate(recorder.Get());
    EXPECT_FALSE(recorder);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, DestroyTokenEndsWhenTheComponentIsDestroyed) {
    GameObject* object = GameObject::Create("Host");
    auto* recorder = object->AddComponent<Recorder>("A");
    // Kept in a local variable, so it can still be queried once the component is gone.
    CancellationToken token = recorder->GetCancellationTokenOnDestroy();
    Object::Destroy(object);
    // Destroy only marks the object; the token is cancelled when the frame carries the destruction
    // out.
    EXPECT_FALSE(token.IsCancellationRequested());
    runtime.RunFrames(1, 0.01);
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(Lifecycle, PauseReachesActiveEnabledScriptsOnly) {
    GameObject* active = GameObject::Create("Active");
    active->AddComponent<Recorder>("A");
    GameObject* inactive = GameObject::Create("Inactive");
    inactive->AddComponent<Recorder>("B");
    // B has already been awakened and enabled, so it is its inactive object that keeps the pause
    // away and not a missing Awake.
    inactive->SetActive(false);
    journal.clear();
    // Delivered within the call, with no frame needed; A hears it even though it has not started
    // yet.
    Application::RaiseApplicationPause(true);
    Application::RaiseApplicationPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Pause", "A.Resume"}));
}

TEST_F(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    // Added before the recorder, so its Update throws first. A.Update and A.LateUpdate in the
    // journal then prove that neither the rest of the pass nor the later pass was cut short.
    struct Thrower : MonoBehaviour {
        void Update() override { throw InvalidOperationException("boom"); }
    };
    GameObject* object = GameObject::Create("Host");
    object->AddComponent<Thrower>();
    object->AddComponent<Recorder>("A");
    journal.clear();
    runtime.RunFrames(1, 0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
}

namespace {

// A script with only an Update: the frame loop learns that it has no other step hooks.
class UpdateOnly : public MonoBehaviour {
public:
    explicit UpdateOnly(std::string label) : label_(std::move(label)) {}
    void Start() override { journal.push_back(label_ + ".Start"); }
    void Update() override { journal.push_back(label_ + ".Update"); }

private:
    std::string label_;
};

// Stands between A and B in creation order, to show that skipping a script without hooks does not
// disturb its neighbours.
class Silent : public MonoBehaviour {};

} // namespace

// Scripts that leave hooks empty are passed over once known, scripts waiting for their start keep their
// creation order, and a script enabled late starts before its first Update like any other.
TEST_F(Lifecycle, EmptyHooksAndLateStartsKeepTheOrderOfTheFrame) {
    GameObject* object = GameObject::Create("Host");
    auto* late = object->AddComponent<UpdateOnly>("A");
    // Disabled before its first frame, A is still waiting for Start but keeps its place as the
    // first one made.
    late->SetEnabled(false);
    object->AddComponent<Silent>();
    object->AddComponent<Recorder>("B");
    object->AddComponent<UpdateOnly>("C");
    // Gives the loop time to start the others and settle before A joins.
    runtime.RunFrames(2, 0.02);
    journal.clear();

    late->SetEnabled(true);
    runtime.RunFrames(2, 0.02);
    // A starts ahead of the fixed step and updates first because it was made first, although it
    // started last. It has no FixedUpdate or LateUpdate to note, and Start does not come again in
    // the second frame.
    const std::vector<std::string> expected{"A.Start",       "B.FixedUpdate", "A.Update", "B.Update", "C.Update", "B.LateUpdate",
                                            "B.FixedUpdate", "A.Update", "B.Update", "C.Update", "B.LateUpdate"};
    EXPECT_EQ(journal, expected);

    late->SetEnabled(false);
    journal.clear();
    runtime.RunFrames(1, 0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"B.FixedUpdate", "B.Update", "C.Update", "B.LateUpdate"}));
}

namespace {

// Notes only the pauses it hears.
class PauseListener : public MonoBehaviour {
public:
    // Ignores the argument, so a resume is noted as "Listener.Pause" as well.
    void OnApplicationPause(bool) override { journal.push_back("Listener.Pause"); }
};

// On pause, destroys the objects it was given and makes many new scripts, so that the list of every
// behaviour is due for tidying while the pause is being broadcast.
class Churner : public MonoBehaviour {
public:
    std::vector<GameObject*> doomed;
    void OnApplicationPause(bool) override {
        journal.push_back("Churner.Pause");
        // Destroyed at once and not at the end of the frame, so that entries vanish from under the
        // running broadcast.
        for (GameObject* object : doomed)
            Object::DestroyImmediate(object);
        // The pointers are dead now; a second broadcast must not destroy them again.
        doomed.clear();
        for (int i = 0; i < 600; ++i)
            GameObject::Create("Made")->AddComponent<PauseListener>();
    }
};

} // namespace

TEST_F(Lifecycle, ScriptsMadeDuringABroadcastLeaveItWhole) {
    // Made first, so it hears the pause before the doomed listeners and none of those gets to
    // write.
    Churner* churner = GameObject::Create("Churner")->AddComponent<Churner>();
    for (int i = 0; i < 300; ++i)
        churner->doomed.push_back(GameObject::Create("Doomed"));
    for (GameObject* object : churner->doomed)
        object->AddComponent<PauseListener>();
    // Made after the doomed ones, so the broadcast has to get past 300 destroyed scripts and still
    // reach it.
    GameObject::Create("Last")->AddComponent<Recorder>("Last");
    runtime.RunFrames(1, 0.02);
    journal.clear();

    Application::RaiseApplicationPause(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Churner.Pause", "Last.Pause"}))
        << "scripts made during the broadcast hear the next one";
    journal.clear();
    Application::RaiseApplicationPause(false);
    // Churner and Last plus the 600 listeners from the first broadcast. Churner makes 600 more
    // during this one, and those must not be heard yet. The assertion also guards the indexing
    // below.
    ASSERT_EQ(journal.size(), 2u + 600u);
    EXPECT_EQ(journal[1], "Last.Resume");
    EXPECT_EQ(journal.back(), "Listener.Pause");
}
