/*
 * Checks the name hash behind animator states and parameters, the rules a controller description
 * must meet, and how a state info matches names. The rejection test builds one small valid
 * controller per table entry, lets that entry spoil it in a single way, and expects Validate to
 * throw.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

TEST(AnimatorStringToHash, IsTheStandardCrc32OfTheName) {
    // The CRC-32 check value; the hash must never change between builds or runs.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::StringToHash(""), 0);
    EXPECT_EQ(Animator::StringToHash("OpenWindow"), Animator::StringToHash(std::string("OpenWindow")));
    EXPECT_NE(Animator::StringToHash("OpenWindow"), Animator::StringToHash("CloseWindow"));
    // The hash covers the exact characters, so names that differ only in case are different names.
    EXPECT_NE(Animator::StringToHash("OpenWindow"), Animator::StringToHash("openwindow"));
}

namespace {

// The trigger and the second state are both called "Open": parameter names and state names do not
// clash. Each call builds a new controller, so a spoiled one never reaches the next case.
std::shared_ptr<AnimatorController> ValidController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Open", AnimatorControllerParameterType::Trigger)
        .AddParameter("Speed", AnimatorControllerParameterType::Float)
        .AddState("Idle", 1.0f, true)
        .AddState("Open", 0.5f)
        .AddTransition("Idle", "Open", "Open");
    return controller;
}

struct ControllerFault {
    const char* what;
    std::function<void(AnimatorController&)> spoil;
};

} // namespace

TEST(AnimatorController, ValidateRejectsEachKindOfBadDescription) {
    const std::vector<ControllerFault> faults{
        {"unnamed parameter",
         [](AnimatorController& c) {
             c.AddParameter("", AnimatorControllerParameterType::Bool);
         }},
        {"parameter twice",
         [](AnimatorController& c) {
             // "Speed" already exists as a Float; declaring it with another type is still a
             // duplicate.
             c.AddParameter("Speed", AnimatorControllerParameterType::Int);
         }},
        {"unnamed state",
         [](AnimatorController& c) {
             c.AddState("", 1.0f);
         }},
        {"state twice",
         [](AnimatorController& c) {
             c.AddState("Idle", 2.0f);
         }},
        {"negative length",
         [](AnimatorController& c) {
             c.AddState("Close", -0.1f);
         }},
        {"infinite length",
         [](AnimatorController& c) {
             c.AddState("Close", std::numeric_limits<float>::infinity());
         }},
        {"not-a-number length",
         [](AnimatorController& c) {
             // NaN compares false with everything, so a plain "length < 0" test would let it
             // through.
             c.AddState("Close", std::nanf(""));
         }},
        {"unknown default state",
         [](AnimatorController& c) {
             c.defaultState = "Closed";
         }},
        {"transition from unknown state",
         [](AnimatorController& c) {
             c.AddTransition("Closed", "Open", "Open");
         }},
        {"transition to unknown state",
         [](AnimatorController& c) {
             // An any-state transition has no source, so "Closed" is the target here. The trigger
             // is valid, which leaves the target as the only fault.
             c.AddAnyStateTransition("Closed", "Open");
         }},
        {"trigger not declared",
         [](AnimatorController& c) {
             c.AddAnyStateTransition("Open", "Close");
         }},
        {"trigger is a float",
         [](AnimatorController& c) {
             // "Speed" is declared, so the name is found and its type has to be what fails.
             c.AddAnyStateTransition("Open", "Speed");
         }},
    };
    // The base must pass first, or the throws below could come from it instead of from the fault.
    EXPECT_NO_THROW(ValidController()->Validate());
    for (const ControllerFault& fault : faults) {
        auto controller = ValidController();
        fault.spoil(*controller);
        EXPECT_THROW(controller->Validate(), ArgumentException) << fault.what;
    }
}

TEST(AnimatorController, EmptyControllerIsValid) {
    EXPECT_NO_THROW(AnimatorController().Validate());
}

TEST(AnimatorStateInfo, IsNameMatchesShortNameAndFullPathOnly) {
    // The info is given hashes and no text, so IsName has to hash its argument and compare it with
    // both.
    const AnimatorStateInfo info(Animator::StringToHash("Base Layer.Idle"), Animator::StringToHash("Idle"),
                                 0.5f, 1.0f, true);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Open"));
    // The empty state has no name, not even the empty one whose hash is 0.
    EXPECT_FALSE(AnimatorStateInfo().IsName(""));
}
