/*
 * Checks when a script counts as active and enabled, and what the frame loop does with that. One
 * test drives a small hierarchy through a chain of changes and compares the kept flag with a fresh
 * calculation after each. Another follows scripts that must wait for their Start, using a shared
 * journal that the hooks append to. The last reads which step hooks a class leaves alone. The
 * fixture empties the journal and makes a scene before each test.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Shared by the scripts and the tests, so a test must clear it before the part whose entries it
// compares.
std::vector<std::string> journal;

// Overrides no hook, so it writes nothing and has each step hook absent.
class Plain : public MonoBehaviour {};

class Starter : public MonoBehaviour {
public:
    explicit Starter(std::string label) : label_(std::move(label)) {}
    // Enabled in this one's Start.
    Behaviour* enables = nullptr;
    void Start() override {
        journal.push_back(label_ + ".Start");
        // Runs while the engine is still going through the waiting scripts, which is the case the
        // start order test is after.
        if (enables != nullptr)
            enables->SetEnabled(true);
    }
    void Update() override { journal.push_back(label_ + ".Update"); }

private:
    std::string label_;
};

// The override is empty but still counts as present: what matters is that the class has one, not
// what it does.
class LateOnly : public Plain {
public:
    void LateUpdate() override {}
};

// Declares nothing itself, to show that an override inherited from a base is found as well.
class LateOnlyHeir : public LateOnly {};

class ActiveAndEnabled : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        // The runtime member already exists here, since a fixture's members are constructed before
        // SetUp runs.
        SceneManager::CreateScene("Test");
    }
    EngineRuntime runtime;
};

} // namespace

// The flag kept on each component against `enabled && activeInHierarchy` worked out afresh, through
// each way either side changes.
TEST_F(ActiveAndEnabled, FollowsTheComponentAndEveryAncestor) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle");
    GameObject* leaf = GameObject::Create("Leaf");
    GameObject* other = GameObject::Create("Other");
    // Builds the chain Root, Middle, Leaf. Other stays apart, to serve later as an inactive
    // parent.
    middle->transform().SetParent(&root->transform());
    leaf->transform().SetParent(&middle->transform());
    auto* rootScript = root->AddComponent<Plain>();
    auto* leafScript = leaf->AddComponent<Plain>();
    other->SetActive(false);
    // Added after its object was switched off, so its flag has to be right from the start and not
    // only after a change.
    auto* inactiveScript = other->AddComponent<Plain>();

    struct Step {
        const char* change;
        // A plain function pointer: the lambdas below can capture nothing, so the objects are
        // handed in as arguments.
        void (*apply)(GameObject& root, GameObject& middle, GameObject& leaf, GameObject& other,
                      Behaviour& leafScript);
    };
    // The steps build on one another, so their order matters. For example, the script is disabled
    // while Middle is off; switching Middle on must then leave the flag false, and only enabling
    // the script makes it true.
    const Step steps[] = {
        {"as made",
         [](GameObject&, GameObject&, GameObject&, GameObject&, Behaviour&) {
         }},
        {"middle off",
         [](GameObject&, GameObject& m, GameObject&, GameObject&, Behaviour&) {
             m.SetActive(false);
         }},
        {"leaf script off while hidden",
         [](GameObject&, GameObject&, GameObject&, GameObject&, Behaviour& s) {
             s.SetEnabled(false);
         }},
        {"middle on",
         [](GameObject&, GameObject& m, GameObject&, GameObject&, Behaviour&) {
             m.SetActive(true);
         }},
        {"leaf script on",
         [](GameObject&, GameObject&, GameObject&, GameObject&, Behaviour& s) {
             s.SetEnabled(true);
         }},
        {"root off",
         [](GameObject& r, GameObject&, GameObject&, GameObject&, Behaviour&) {
             r.SetActive(false);
         }},
        {"leaf out from under the root",
         [](GameObject&, GameObject&, GameObject& l, GameObject&, Behaviour&) {
             // Leaf is active in itself, so leaving the inactive root makes it active without any
             // SetActive call on it.
             l.transform().SetParent(nullptr);
         }},
        {"leaf under the inactive object",
         [](GameObject&, GameObject&, GameObject& l, GameObject& o, Behaviour&) {
             l.transform().SetParent(&o.transform());
         }},
        {"that object on",
         [](GameObject&, GameObject&, GameObject&, GameObject& o, Behaviour&) {
             o.SetActive(true);
         }},
        {"leaf off itself",
         [](GameObject&, GameObject&, GameObject& l, GameObject&, Behaviour&) {
             l.SetActive(false);
         }},
        {"root on, leaf back under the middle",
         [](GameObject& r, GameObject& m, GameObject& l, GameObject&, Behaviour&) {
             // Three changes before a single check. Afterwards Root, Middle, Leaf and Other are
             // active and the scripts enabled, so the walk ends with the flag true for all three.
             r.SetActive(true);
             l.SetActive(true);
             l.transform().SetParent(&m.transform());
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply(*root, *middle, *leaf, *other, *leafScript);
        // Scripts the step should not touch are checked too, which catches a change that spreads
        // too far.
        for (const Behaviour* script :
             {static_cast<const Behaviour*>(rootScript), static_cast<const Behaviour*>(leafScript),
              static_cast<const Behaviour*>(inactiveScript)})
            EXPECT_EQ(script->isActiveAndEnabled(),
                      script->enabled() && script->gameObject().activeInHierarchy())
                << script->gameObject().name();
    }
}

// Scripts that cannot start yet (inactive, disabled) start once they can, in creation order, including
// ones enabled by another's Start: one made after it in the same pass, one made before it at the next
// pass (here the frame's Update, after its fixed step).
TEST_F(ActiveAndEnabled, WaitingScriptsStartOnceTheyCan) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Starter>("First");
    GameObject* host = GameObject::Create("Host");
    auto* early = host->AddComponent<Starter>("Early");
    early->SetEnabled(false);
    auto* trigger = host->AddComponent<Starter>("Trigger");
    host->AddComponent<Starter>("Late")->SetEnabled(false);
    // Lets Trigger start. First, Early and Late stay waiting, one on an inactive object and two
    // disabled.
    runtime.RunFrames(3, 0.02);
    journal.clear();

    // With Trigger disabled too, no script on either object may run, and the waiting ones must not
    // start.
    trigger->SetEnabled(false);
    runtime.RunFrames(3, 0.02);
    EXPECT_TRUE(journal.empty());

    auto* opener = host->AddComponent<Starter>("Opener");
    // Early was made before Opener, so this start pass has already gone by it and it must wait for
    // the next one.
    opener->enables = early;
    auto* second = host->AddComponent<Starter>("Second");
    auto* after = host->AddComponent<Starter>("After");
    after->SetEnabled(false);
    // After was made later than Second, so the pass still has it ahead and starts it at once.
    second->enables = after;
    hidden->SetActive(true);
    runtime.RunFrames(1, 0.02);
    // The fixed step's pass starts First, Opener, Second and After; Update's pass then starts
    // Early before any Update runs. Late and Trigger are still disabled and do not appear.
    EXPECT_EQ(journal, (std::vector<std::string>{"First.Start", "Opener.Start", "Second.Start", "After.Start",
                                                 "Early.Start", "First.Update", "Early.Update",
                                                 "Opener.Update", "Second.Update", "After.Update"}));
    journal.clear();
    runtime.RunFrames(1, 0.02);
    // No second Start, and updates follow creation order: Early comes before Opener although it
    // started after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"First.Update", "Early.Update", "Opener.Update",
                                                 "Second.Update", "After.Update"}));
}

TEST_F(ActiveAndEnabled, HooksAClassLeavesAsTheyAreAreKnownWhenTheComponentIsMade) {
    GameObject* host = GameObject::Create("Host");
    const auto all = static_cast<std::uint8_t>(MonoBehaviour::FixedUpdateHook | MonoBehaviour::UpdateHook |
                                               MonoBehaviour::LateUpdateHook);
    // No frame has run yet, so the answer cannot come from having called the hooks.
    EXPECT_EQ(host->AddComponent<Plain>()->absentHooks(), all);
    // Starter has Update; its Start is not one of the step hooks and does not show in the mask.
    EXPECT_EQ(host->AddComponent<Starter>("S")->absentHooks(),
              static_cast<std::uint8_t>(MonoBehaviour::FixedUpdateHook | MonoBehaviour::LateUpdateHook));
    EXPECT_EQ(host->AddComponent<LateOnlyHeir>()->absentHooks(),
              static_cast<std::uint8_t>(MonoBehaviour::FixedUpdateHook | MonoBehaviour::UpdateHook));
}
