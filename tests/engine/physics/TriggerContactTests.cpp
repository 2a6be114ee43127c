/*
 * Drives small collider scenes through the engine's frame loop and compares the callbacks, written
 * as text in one shared journal, with an exact expected order. An entry names the event, the
 * receiver and the other object, so "Enter A<-B" means A hears about B. The fixture's helpers
 * build balls, advance fixed steps and empty the journal, so an expectation covers just the steps
 * since the last time it was emptied. Two randomized tests check the journal against a brute-force
 * scan of collider pairs, and the final test checks that physics state ends with its runtime.
 */
#include "tests/engine/physics/ContactRecorder.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TriggerContacts : public ::testing::Test {
protected:
    // The runtime member is already constructed when this runs, so the scene is created inside a
    // live runtime and Ball has somewhere to put its objects.
    void SetUp() override { SceneManager::CreateScene("Test"); }

    // With the default radius of 0.5, two balls meet while their centres are at most 1 apart; the
    // distances used below rest on that. Passing false for record leaves the object without a
    // recorder, so its side of a pair is missing from the journal.
    GameObject* Ball(const std::string& name, const Vector3& at, bool trigger, bool record = true,
                     float radius = 0.5f) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        if (record)
            object->AddComponent<ContactRecorder>(&journal);
        return object;
    }

    static Collider* ColliderOf(GameObject* object) { return object->GetComponent<Collider>(); }
    static ContactRecorder* RecorderOf(GameObject* object) { return object->GetComponent<ContactRecorder>(); }

    // One frame of one fixed step.
    void Step(int frames = 1) { runtime.RunFrames(frames, Time::fixedDeltaTime()); }

    // Swapping with an empty vector hands over the entries and empties the journal in place. The
    // journal object itself stays put, which matters because the recorders hold its address.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }

    EngineRuntime runtime;
    std::vector<std::string> journal;
};

// Stands in for the log handler so that a test can read which exceptions the engine caught;
// ordinary log messages are dropped.
class ExceptionRecorder : public ILogHandler {
public:
    void LogFormat(LogType, const Object*, std::string_view, const std::vector<FormatArg>&) override {}
    void LogException(std::exception_ptr exception, const Object*) override {
        // An exception_ptr cannot be read directly, so it is rethrown here to reach what(). The
        // catch clause matches types derived from std::exception.
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& caught) {
            messages.push_back(caught.what());
        }
    }
    std::vector<std::string> messages;
};

// Writes the same target position in every fixed step, so its object moves inside the step and not
// between frames.
class FixedMover : public MonoBehaviour {
public:
    explicit FixedMover(Vector3 target) : target_(target) {}
    void FixedUpdate() override { transform().SetPosition(target_); }

private:
    Vector3 target_;
};

} // namespace

TEST_F(TriggerContacts, EnterOnTheFirstStepStayOnLaterStepsExitWhenApart) {
    Ball("A", {0, 0, 0}, true);
    // Centres 0.8 apart against a radius sum of 1.0, so the balls overlap from the start.
    GameObject* b = Ball("B", {0.8f, 0, 0}, false);

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B", "Enter B<-A"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Stay A<-B", "Stay B<-A"));
    // One frame lasting three fixed steps runs the physics three times, so the Stay pair is
    // expected three times over.
    runtime.RunFrames(1, 3 * Time::fixedDeltaTime());
    EXPECT_THAT(Take(),
                ElementsAre("Stay A<-B", "Stay B<-A", "Stay A<-B", "Stay B<-A", "Stay A<-B", "Stay B<-A"));

    // At 5 units the pair is far beyond its reach of 1. The exit is reported in one step, and the
    // step after it must be silent.
    b->transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Exit A<-B", "Exit B<-A"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerContacts, PairsNeedATriggerAndTouchingCounts) {
    struct Case {
        bool firstTrigger;
        bool secondTrigger;
        float distance;
        bool meets;
    };
    // The first four rows cover the trigger combinations, where two solid balls report nothing.
    // The last two set the limit: a distance of 1.0 equals the radius sum and counts as contact,
    // 1.01 does not.
    const Case cases[] = {
        {true, false, 0.9f, true},   {false, true, 0.9f, true}, {true, true, 0.9f, true},
        {false, false, 0.9f, false}, {true, false, 1.0f, true}, {true, false, 1.01f, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Cases sit 100 units apart. The increment happens here, so the failure message counts
        // from one. The touching case lands on x = 400 and 401, which floats hold exactly, so
        // rounding cannot open a gap.
        const float x = 100.0f * static_cast<float>(index++);
        GameObject* p = Ball("P", {x, 0, 0}, c.firstTrigger);
        GameObject* q = Ball("Q", {x + c.distance, 0, 0}, c.secondTrigger);
        Step();
        if (c.meets)
            EXPECT_THAT(Take(), ElementsAre("Enter P<-Q", "Enter Q<-P")) << "case " << index;
        else
            EXPECT_THAT(Take(), IsEmpty()) << "case " << index;
        // Both recorders go away with their objects, so no exit entry spills into the journal of
        // the next case.
        Object::DestroyImmediate(p);
        Object::DestroyImmediate(q);
    }
}

TEST_F(TriggerContacts, EveryScriptOnBothObjectsHearsThePairEvenWhenDisabled) {
    GameObject* a = Ball("A", {0, 0, 0}, true, false);
    a->AddComponent<ContactRecorder>(&journal, "#1");
    // The disabled script is still expected to hear the contact. The suffix passed to a recorder
    // appears after the object's name and tells the two scripts on A apart.
    a->AddComponent<ContactRecorder>(&journal, "#2")->SetEnabled(false);
    Ball("B", {0.5f, 0, 0}, false);

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter A#1<-B", "Enter A#2<-B", "Enter B<-A"));
}

TEST_F(TriggerContacts, EventsComeAsEntersThenStaysThenExitsEachInCreationOrder) {
    // The reach is 3 + 0.5 = 3.5. U1 and U3 start 2 away and are inside, U2 starts 10 away and is
    // outside. The units are solid, so they form no pairs among themselves.
    GameObject* zone = Ball("T", {0, 0, 0}, true, true, 3.0f);
    // Made in this order, placed so that neither names nor positions give the creation order.
    GameObject* u1 = Ball("U1", {2, 0, 0}, false, false);
    GameObject* u2 = Ball("U2", {10, 0, 0}, false, false);
    GameObject* u3 = Ball("U3", {-2, 0, 0}, false, false);
    (void)zone;
    (void)u3;

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter T<-U1", "Enter T<-U3"));

    // U1 leaves to about 14 units away and U2 comes within 1, while U3 stands still, so one step
    // yields all three kinds of event.
    u1->transform().SetPosition({10, 0, 10});
    u2->transform().SetPosition({0, 1, 0});
    Step();
    // The kind of event outranks creation order: U1 is the oldest unit, yet its exit comes last.
    EXPECT_THAT(Take(), ElementsAre("Enter T<-U2", "Stay T<-U3", "Exit T<-U1"));
}

TEST_F(TriggerContacts, DisablingAColliderEndsItsContactsWithoutExitAndEnablingEntersAfresh) {
    Ball("A", {0, 0, 0}, true);
    GameObject* b = Ball("B", {0.5f, 0, 0}, false);
    Step();
    Take();

    // The contact is dropped silently: neither A nor B may hear a Stay or an Exit in the following
    // three steps.
    ColliderOf(b)->SetEnabled(false);
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());

    ColliderOf(b)->SetEnabled(true);
    Step();
    // Enter instead of Stay shows that the old contact was forgotten while the collider was off.
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B", "Enter B<-A"));
}

TEST_F(TriggerContacts, DeactivatingTheObjectEndsItsContactsWithoutExitAndActivatingEntersAfresh) {
    Ball("A", {0, 0, 0}, true);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* b = Ball("B", {0.5f, 0, 0}, false);
    // B is switched off through its parent and its own active flag is not touched, so the test
    // covers deactivation that arrives from higher up the hierarchy.
    b->transform().SetParent(&holder->transform());
    Step();
    Take();

    holder->SetActive(false);
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());

    holder->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B", "Enter B<-A"));
}

TEST_F(TriggerContacts, ColliderSwitchedOffAndOnWithinOneStepStartsItsContactsAgain) {
    GameObject* a = Ball("A", {0, 0, 0}, true);
    GameObject* b = Ball("B", {0.5f, 0, 0}, false, false);
    Step();
    Take();
    // After the callback the collider is enabled just as before, so comparing its state from one
    // step to the next would show no difference. The switch itself has to end the contact.
    RecorderOf(a)->onStay = [b](Collider&) {
        ColliderOf(b)->SetEnabled(false);
        ColliderOf(b)->SetEnabled(true);
    };

    Step();
    EXPECT_THAT(Take(), ElementsAre("Stay A<-B"));
    // Without removing the hook, a later Stay would toggle the collider again.
    RecorderOf(a)->onStay = nullptr;
    Step();
    // The balls overlapped throughout, yet the pair starts over with Enter and no Exit comes
    // before it.
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B"));
}

TEST_F(TriggerContacts, ObjectMarkedForDestructionStillGetsTheRestOfItsStepsContacts) {
    // A pickup that destroys itself on first use: two units entering in the same step both reach it.
    GameObject* pickup = Ball("P", {0, 0, 0}, true);
    Ball("U1", {0.6f, 0, 0}, false);
    Ball("U2", {-0.6f, 0, 0}, false);
    // Destroy only marks the object, so the pickup's pair with U2 is still delivered. The hook
    // therefore runs twice and marks the same object a second time, which must do no harm.
    RecorderOf(pickup)->onEnter = [pickup](Collider&) {
        Object::Destroy(pickup);
    };
    // After the step the raw pointer may no longer be used, so this reference is what tells
    // whether the object is gone.
    Ref<GameObject> pickupRef(pickup);

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter P<-U1", "Enter U1<-P", "Enter P<-U2", "Enter U2<-P"));
    EXPECT_FALSE(pickupRef);
    // The units are still there with their recorders, but the destroyed pickup causes no Exit on
    // their side.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerContacts, ObjectMarkedForDestructionStaysInTheWorldForTheLaterStepsOfItsFrame) {
    GameObject* unit = Ball("U", {0, 0, 0}, true);
    Ball("Z", {0.5f, 0, 0}, false, false);
    RecorderOf(unit)->onEnter = [unit](Collider&) {
        Object::Destroy(unit);
    };

    // Two fixed steps in one frame: Destroy is called in the first, and the second still reports
    // Stay because the object is removed at the end of the frame, not of the step.
    runtime.RunFrames(1, 2 * Time::fixedDeltaTime());
    EXPECT_THAT(Take(), ElementsAre("Enter U<-Z", "Stay U<-Z"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerContacts, ColliderDisabledDuringTheCallbacksMissesTheRestOfTheStep) {
    GameObject* zone = Ball("T", {0, 0, 0}, true);
    GameObject* u1 = Ball("U1", {0.6f, 0, 0}, false);
    GameObject* u2 = Ball("U2", {-0.6f, 0, 0}, false);
    // T's side of (T, U1) switches U1 off before U1's side runs, and U2 off before its pair comes.
    RecorderOf(zone)->onEnter = [u1, u2](Collider& other) {
        if (&other.gameObject() == u1) {
            ColliderOf(u1)->SetEnabled(false);
            ColliderOf(u2)->SetEnabled(false);
        }
    };

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter T<-U1"));

    // The hook has to go before the colliders come back, or the new Enter from U1 would switch
    // both off again.
    RecorderOf(zone)->onEnter = nullptr;
    ColliderOf(u1)->SetEnabled(true);
    ColliderOf(u2)->SetEnabled(true);
    Step();
    // T hears Enter from U1 a second time, because disabling U1 ended the contact that T had
    // already been told about.
    EXPECT_THAT(Take(), ElementsAre("Enter T<-U1", "Enter U1<-T", "Enter T<-U2", "Enter U2<-T"));
}

TEST_F(TriggerContacts, ObjectRemovedAtOnceDuringTheCallbacksGetsNoFurtherEvents) {
    GameObject* zone = Ball("T", {0, 0, 0}, true);
    Ball("U1", {0.6f, 0, 0}, false);
    GameObject* u2 = Ball("U2", {-0.6f, 0, 0}, false);
    // U1 was created before U2, so its pair is delivered first. U2 is therefore destroyed while
    // its own pair is still waiting in the same step, and that pair must be skipped.
    RecorderOf(zone)->onEnter = [u2](Collider& other) {
        if (other.gameObject().name() == "U1")
            Object::DestroyImmediate(u2);
    };

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter T<-U1", "Enter U1<-T"));
    Step();
    // T never heard U2 enter and hears no exit for it either; the pair with U1 goes on
    // undisturbed.
    EXPECT_THAT(Take(), ElementsAre("Stay T<-U1", "Stay U1<-T"));
}

TEST_F(TriggerContacts, ScriptRemovedDuringTheCallbacksIsNotCalled) {
    GameObject* a = Ball("A", {0, 0, 0}, true, false);
    auto* first = a->AddComponent<ContactRecorder>(&journal, "#1");
    auto* second = a->AddComponent<ContactRecorder>(&journal, "#2");
    // The first script runs before the second, so the second is removed when it is next in line
    // for this very contact.
    first->onEnter = [second](Collider&) {
        Object::DestroyImmediate(second);
    };
    Ball("B", {0.5f, 0, 0}, false);

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter A#1<-B", "Enter B<-A"));
}

TEST_F(TriggerContacts, ScriptsAddedAndRemovedBetweenStepsOfAStillWorldAreHeardAsTheyStand) {
    // Nothing moves, so the pairs carry over whole and each object's list of scripts is kept between
    // steps: the lists must still follow every script added, removed at once or removed at a frame's end.
    GameObject* a = Ball("A", {0, 0, 0}, true, false);
    auto* first = a->AddComponent<ContactRecorder>(&journal, "#1");
    GameObject* b = Ball("B", {0.5f, 0, 0}, false, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter A#1<-B"));

    // Scripts added to a contact that is already running join in with Stay; they get no Enter of
    // their own.
    auto* second = a->AddComponent<ContactRecorder>(&journal, "#2");
    b->AddComponent<ContactRecorder>(&journal);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Stay A#1<-B", "Stay A#2<-B", "Stay B<-A"));

    // Immediate removal takes effect before the next step, so the first script is missing at once.
    Object::DestroyImmediate(first);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Stay A#2<-B", "Stay B<-A"));

    // Deferred removal waits for the end of the next frame. The script still hears that frame's
    // step and is gone in the one after.
    Object::Destroy(second);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Stay A#2<-B", "Stay B<-A"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Stay B<-A"));
}

TEST_F(TriggerContacts, ThrowingScriptIsLoggedAndTheOthersStillHearTheContact) {
    auto log = std::make_shared<ExceptionRecorder>();
    // The test keeps its own shared pointer to the handler, so the messages can still be read
    // after the handler is reset.
    Debug::SetLogHandler(log);
    GameObject* a = Ball("A", {0, 0, 0}, true, false);
    // The journal is expected to hold this script's entry although its hook throws, so the entry
    // is written before the hook runs.
    a->AddComponent<ContactRecorder>(&journal, "#1")->onEnter = [](Collider&) {
        throw std::runtime_error("broken script");
    };
    a->AddComponent<ContactRecorder>(&journal, "#2");
    Ball("B", {0.5f, 0, 0}, false);

    Step();
    // Reset ahead of the expectations, so the recording handler is no longer installed when they
    // report or when later tests run.
    Debug::ResetLogHandler();
    EXPECT_THAT(Take(), ElementsAre("Enter A#1<-B", "Enter A#2<-B", "Enter B<-A"));
    EXPECT_THAT(log->messages, ElementsAre("broken script"));
}

TEST_F(TriggerContacts, ColliderAddedDuringTheCallbacksTakesPartFromTheNextStep) {
    GameObject* a = Ball("A", {0, 0, 0}, true);
    Ball("B", {0.5f, 0, 0}, false, false);
    // C is placed 0.5 from A and so overlaps it at once, but it must not join the step that is
    // delivering callbacks. C and B are both solid and form no pair.
    RecorderOf(a)->onEnter = [this](Collider&) {
        Ball("C", {-0.5f, 0, 0}, false, false);
    };

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B"));
    // With the hook still in place, the Enter from C would create yet another C.
    RecorderOf(a)->onEnter = nullptr;
    Step();
    // C is younger than B but is reported first, because enters come before stays.
    EXPECT_THAT(Take(), ElementsAre("Enter A<-C", "Stay A<-B"));
}

TEST_F(TriggerContacts, TriggerTurnedSolidLeavesItsPartnerWithAnExit) {
    GameObject* a = Ball("A", {0, 0, 0}, true);
    Ball("B", {0.5f, 0, 0}, false);
    Step();
    Take();
    // Both colliders remain enabled and overlapping, but two solids make no contact. Unlike
    // disabling a collider, this ends the pair with an Exit on both sides.
    ColliderOf(a)->SetIsTrigger(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Exit A<-B", "Exit B<-A"));
}

TEST_F(TriggerContacts, IgnoredLayerPairsNeverMeet) {
    GameObject* a = Ball("A", {0, 0, 0}, true);
    GameObject* b = Ball("B", {0.5f, 0, 0}, false);
    a->SetLayer(8);
    b->SetLayer(9);
    // The layers are passed as (9, 8) and asked for as (8, 9), which shows that the setting does
    // not depend on the order of its arguments.
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    // The balls have overlapped all along, so lifting the ignore is enough to produce an Enter
    // without a move.
    Physics::IgnoreLayerCollision(8, 9, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B", "Enter B<-A"));
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), ArgumentOutOfRangeException);
}

TEST_F(TriggerContacts, CollidersOfOneObjectAndItsChildrenNeverMeetEachOther) {
    GameObject* unit = GameObject::Create("Unit");
    unit->AddComponent<CharacterController>();
    // This recorder would show a contact between the unit's own collider and its child sensor, or
    // events passed up from the child. The expectation has no entry for Unit.
    unit->AddComponent<ContactRecorder>(&journal);
    GameObject* sensor = Ball("Sensor", {0, 1, 0}, true);
    sensor->transform().SetParent(&unit->transform());
    Ball("Other", {0.5f, 1, 0}, false, false);

    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter Sensor<-Other"));
}

TEST_F(TriggerContacts, StepSeesMovesMadeByFixedUpdateHooksOfTheSameStep) {
    Ball("A", {0, 0, 0}, true);
    GameObject* b = Ball("B", {9, 0, 0}, false, false);
    // B starts 9 away and reaches 0.5 only through its FixedUpdate. An Enter in the first step
    // shows that contacts are computed after these hooks have run.
    b->AddComponent<FixedMover>(Vector3(0.5f, 0, 0));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B"));
}

TEST_F(TriggerContacts, NothingStepsWhileTimeIsFrozenOrAutoSimulationIsOff) {
    Ball("A", {0, 0, 0}, true);
    Ball("B", {0.5f, 0, 0}, false, false);
    // With a time scale of zero the frames still run, but no fixed step becomes due, so
    // overlapping balls stay unreported.
    Time::SetTimeScale(0.0f);
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
    Time::SetTimeScale(1.0f);

    Physics::SetAutoSimulation(false);
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
    // The contact is delivered inside this call, without running a frame, and it is an Enter
    // because the frames before it did not simulate.
    Physics::Simulate(Time::fixedDeltaTime());
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B"));
    // A step of zero length is rejected with an exception instead of being treated as an empty
    // step.
    EXPECT_THROW(Physics::Simulate(0.0f), ArgumentException);
}

TEST_F(TriggerContacts, SimulateInsideACallbackIsRefused) {
    GameObject* a = Ball("A", {0, 0, 0}, true);
    Ball("B", {0.5f, 0, 0}, false, false);
    bool refused = false;
    RecorderOf(a)->onEnter = [&refused](Collider&) {
        // The refusal is caught inside the hook, because an exception leaving a script goes to the
        // log and would not reach the test body.
        try {
            Physics::Simulate(0.02f);
        } catch (const InvalidOperationException&) {
            refused = true;
        }
    };
    Step();
    EXPECT_TRUE(refused);
    // The refused inner call leaves the outer step intact: its contact is delivered exactly once.
    EXPECT_THAT(Take(), ElementsAre("Enter A<-B"));
}

TEST_F(TriggerContacts, GridFindsExactlyTheOverlapsABruteForceScanFinds) {
    // The fixed seed repeats the same layout on every run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-12.0f, 12.0f);
    std::uniform_real_distribution<float> size(0.2f, 2.5f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::vector<Collider*> colliders;
    for (int i = 0; i < 400; ++i) {
        GameObject* object = GameObject::Create("C" + std::to_string(i));
        // Heights are squeezed to a quarter, -3 to 3 instead of -12 to 12, which packs the shapes
        // closer and yields more overlaps.
        object->transform().SetPosition({coordinate(random), coordinate(random) * 0.25f, coordinate(random)});
        object->transform().SetRotation(Quaternion::Euler(angle(random), angle(random), angle(random)));
        Collider* collider = nullptr;
        switch (i % 3) {
        case 0: {
            auto* sphere = object->AddComponent<SphereCollider>();
            sphere->SetRadius(size(random) * 0.5f);
            collider = sphere;
            break;
        }
        case 1: {
            auto* capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetRadius(size(random) * 0.3f);
            capsule->SetHeight(size(random) * 2.0f);
            capsule->SetDirection(i % 2 == 0 ? 0 : 2);
            collider = capsule;
            break;
        }
        default: {
            auto* box = object->AddComponent<BoxCollider>();
            box->SetSize({size(random), size(random), size(random)});
            collider = box;
        }
        }
        // Shape goes by i % 3 and trigger by i % 4, so each shape gets triggers: 0 is a sphere, 4
        // a capsule, 8 a box.
        collider->SetIsTrigger(i % 4 == 0);
        object->AddComponent<ContactRecorder>(&journal);
        colliders.push_back(collider);
    }
    // Two colliders too large for the grid.
    for (const char* name : {"Floor", "Wall"}) {
        GameObject* object = GameObject::Create(name);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetIsTrigger(std::string(name) == "Wall");
        box->SetSize(std::string(name) == "Floor" ? Vector3(40, 0.5f, 40) : Vector3(0.5f, 30, 40));
        object->AddComponent<ContactRecorder>(&journal);
        colliders.push_back(box);
    }

    Step();
    std::set<std::pair<std::string, std::string>> found;
    for (const std::string& entry : Take()) {
        const auto arrow = entry.find("<-");
        // In the first step the entries are all enters, so the receiver starts at 6, the length of
        // "Enter ". For "Enter C4<-C7" the arrow is at 8, giving "C4" and "C7".
        found.emplace(entry.substr(6, arrow - 6), entry.substr(arrow + 2));
    }
    std::set<std::pair<std::string, std::string>> expected;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider* a = colliders[i];
            Collider* b = colliders[j];
            // Both directions are added because both objects carry a recorder. The names must be
            // unique, as they are the identity compared here.
            if ((a->isTrigger() || b->isTrigger()) &&
                ShapeGeometry::Overlap(a->CurrentWorldShape(), b->CurrentWorldShape())) {
                expected.emplace(a->gameObject().name(), b->gameObject().name());
                expected.emplace(b->gameObject().name(), a->gameObject().name());
            }
        }
    // Guards against a layout with hardly any overlaps, where the comparison below would prove
    // little.
    EXPECT_GT(expected.size(), 50u);
    EXPECT_EQ(found, expected);
}

TEST_F(TriggerContacts, SettingsChangedWithoutAMoveAreSeenByTheNextStep) {
    GameObject* a = Ball("A", {0, 0, 0}, true);
    GameObject* b = Ball("B", {2, 0, 0}, false);
    auto* sphere = b->GetComponent<SphereCollider>();
    // Has no effect at first, since both balls are on layer 0. It matters once a later change
    // moves B to layer 9.
    Physics::IgnoreLayerCollision(0, 9);
    Step();
    ASSERT_THAT(Take(), IsEmpty());

    // The rows form one sequence: the events of a row depend on the state left by those before it,
    // so they cannot be reordered or removed singly.
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> events;
    };
    // The balls stand 2 apart with a reach of 1. Radius 1.6 raises the reach to 2.1, so they meet;
    // a centre offset of 3 puts B's sphere at x = 5, out of reach again.
    const std::vector<Change> changes = {
        {"radius grows", [&] { sphere->SetRadius(1.6f); }, {"Enter A<-B", "Enter B<-A"}},
        {"nothing changes", [] {}, {"Stay A<-B", "Stay B<-A"}},
        {"centre moves away",
         [&] {
             sphere->SetCenter({3, 0, 0});
         },
         {"Exit A<-B", "Exit B<-A"}},
        {"centre comes back",
         [&] {
             sphere->SetCenter({0, 0, 0});
         },
         {"Enter A<-B", "Enter B<-A"}},
        {"layer turns ignored", [&] { b->SetLayer(9); }, {"Exit A<-B", "Exit B<-A"}},
        {"layer pair no longer ignored",
         [] { Physics::IgnoreLayerCollision(0, 9, false); },
         {"Enter A<-B", "Enter B<-A"}},
        {"trigger turns solid", [&] { ColliderOf(a)->SetIsTrigger(false); }, {"Exit A<-B", "Exit B<-A"}},
        {"partner turns trigger", [&] { sphere->SetIsTrigger(true); }, {"Enter A<-B", "Enter B<-A"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        Step();
        EXPECT_EQ(Take(), change.events);
    }
}

TEST_F(TriggerContacts, ContactsFollowABruteForceScanWhileSomeCollidersChange) {
    // Each step a few colliders move, grow, flip their trigger flag or change layer; the others stand.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-6.0f, 6.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 160; ++i) {
        GameObject* object = Ball("S" + std::to_string(i), {coordinate(random), 0, coordinate(random)},
                                  i % 3 == 0, true, 0.3f + 0.4f * unit(random));
        spheres.push_back(object->GetComponent<SphereCollider>());
    }
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    // The floor spans y from -0.8 to -0.2, and even the smallest sphere, radius 0.3 at height 0,
    // reaches down to -0.3. One large trigger thus begins in contact with all the spheres.
    floor->AddComponent<BoxCollider>()->SetSize({30, 0.6f, 30});
    floor->GetComponent<BoxCollider>()->SetIsTrigger(true);
    floor->AddComponent<ContactRecorder>(&journal);
    std::vector<Collider*> colliders(spheres.begin(), spheres.end());
    colliders.push_back(floor->GetComponent<BoxCollider>());
    // Spheres on layers 8 and 9 ignore each other, while both still meet those on layer 0, so a
    // layer change ends some contacts and keeps others.
    Physics::IgnoreLayerCollision(8, 9);

    using Contact = std::pair<std::string, std::string>;
    // Visits ordered pairs, so a contact appears once for each receiver, just as it does in the
    // journal.
    auto expected = [&] {
        std::set<Contact> pairs;
        for (Collider* a : colliders)
            for (Collider* b : colliders)
                if (a != b && (a->isTrigger() || b->isTrigger()) &&
                    !Physics::GetIgnoreLayerCollision(a->gameObject().layer(), b->gameObject().layer()) &&
                    ShapeGeometry::Overlap(a->CurrentWorldShape(), b->CurrentWorldShape()))
                    pairs.emplace(a->gameObject().name(), b->gameObject().name());
        return pairs;
    };
    std::set<Contact> before;
    for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE(step);
        for (SphereCollider* sphere : spheres) {
            // One draw picks at most one change per sphere: 8% move, 2% resize, 1% flip the
            // trigger flag, 1% change layer, and the remaining 88% stand still and must carry
            // their contacts over.
            const float pick = unit(random);
            Transform& moved = sphere->transform();
            if (pick < 0.08f)
                moved.SetPosition(moved.position() + Vector3(unit(random) - 0.5f, 0, unit(random) - 0.5f));
            else if (pick < 0.10f)
                sphere->SetRadius(0.3f + 0.4f * unit(random));
            else if (pick < 0.11f)
                sphere->SetIsTrigger(!sphere->isTrigger());
            else if (pick < 0.12f)
                sphere->gameObject().SetLayer(sphere->gameObject().layer() == 0 ? 8 + step % 2 : 0);
        }
        Step();
        const std::set<Contact> now = expected();
        std::map<std::string, std::set<Contact>> heard;
        for (const std::string& entry : Take()) {
            // Event names differ in length here, so the receiver is cut out between the space and
            // the arrow: "Stay S3<-S7" has them at 4 and 7, which gives "S3".
            const auto space = entry.find(' ');
            const auto arrow = entry.find("<-");
            Contact contact(entry.substr(space + 1, arrow - space - 1), entry.substr(arrow + 2));
            // insert reports false for an entry already present, which catches an event delivered
            // twice in one step; a plain set comparison would hide it.
            EXPECT_TRUE(heard[entry.substr(0, space)].insert(contact).second) << entry;
        }
        // A contact in both steps means Stay, a new one Enter, a vanished one Exit. Both maps gain
        // a key only when something is inserted, so a kind without events is absent from both and
        // they compare equal.
        std::map<std::string, std::set<Contact>> wanted;
        for (const Contact& contact : now)
            wanted[before.count(contact) != 0 ? "Stay" : "Enter"].insert(contact);
        for (const Contact& contact : before)
            if (now.count(contact) == 0)
                wanted["Exit"].insert(contact);
        EXPECT_EQ(heard, wanted);
        before = now;
    }
}

TEST(PhysicsRuntime, EndOfARuntimeForgetsItsCollidersAndSettings) {
    {
        // The inner scope destroys this runtime before the next one is constructed. A collider and
        // three changed settings are left behind on purpose, without any cleanup.
        EngineRuntime runtime;
        SceneManager::CreateScene("First");
        GameObject::Create("Ball")->AddComponent<SphereCollider>();
        Physics::SetQueriesHitTriggers(false);
        Physics::SetAutoSimulation(false);
        Physics::IgnoreLayerCollision(3, 4);
        EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 1u);
    }
    EngineRuntime runtime;
    SceneManager::CreateScene("Second");
    // Checked before anything is added, so a collider left from the first runtime would show. The
    // settings must be back at their defaults too.
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 0u);
    EXPECT_TRUE(Physics::queriesHitTriggers());
    EXPECT_TRUE(Physics::autoSimulation());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    GameObject::Create("Ball")->AddComponent<SphereCollider>();
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), 1u);
}
