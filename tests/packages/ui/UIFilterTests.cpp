/*
 * Checks which clicks reach a window's button while input is locked, and which objects are let
 * through. Input is locked either by a window operation in progress or by a hold that the test
 * takes itself. A window that begins to close serves as the proof that a click arrived. Several
 * tests close a window and open the same type again, to see whether a permission outlived the
 * unlock.
 */
#include "tests/packages/ui/WindowsFixture.h"

#include "engine/core/Time.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

using namespace Kelmora::UI::WindowsSystem;

namespace UiTests {
namespace {

using Filter = Windows;

TEST_F(Filter, AClickOnAWindowsButtonDoesNothingFromTheOpenToTheEndOfItsAnimation) {
    auto opening = Open<WindowA>(Root());
    auto* a = dynamic_cast<WindowA*>(Root().CurrentWindow());
    ASSERT_NE(a, nullptr);
    // A click the event system plays in a frame gets through only once the open has ended, which it
    // may do earlier in that same frame.
    int blockedFrames = 0;
    bool closed = false;
    while (!closed) {
        // Checked before the click, because the frame that plays the click may also end the
        // opening and release the lock.
        EXPECT_TRUE(filter->IsLocked());
        closed = ClickCloses("CloseWindowA", *a);
        if (closed)
            EXPECT_TRUE(opening.IsCompleted()) << "a click reached the button while the window opened";
        else
            ++blockedFrames;
        // Bounds the loop, so that a lock that is never released fails the test instead of hanging
        // it.
        ASSERT_LT(blockedFrames, 50);
    }
    // 0.25 / 0.05 makes 5 frames. One fewer is accepted because the click may already get through
    // in the frame that ends the animation.
    EXPECT_GE(blockedFrames, 4) << "0.25 s of frames of 0.05 s";
}

TEST_F(Filter, WithTwoOverlappingOperationsInputStaysBlockedUntilBothEnd) {
    WindowA* a = OpenNow<WindowA>(Root());
    auto opening = Open<WindowB>(Root());
    Frames(2);
    // Started two frames after B's opening, so it also ends later. If the first operation to end
    // cleared the lock outright, the click would get through too early.
    auto later = Engine::Start(a->Container().OpenSubwindow<WindowX>()); // a third, later operation
    auto* b = dynamic_cast<WindowB*>(Root().CurrentWindow());
    ASSERT_NE(b, nullptr);
    int frames = 0;
    while (!ClickCloses("CloseWindowB", *b))
        ASSERT_LT(++frames, 50);
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_TRUE(later.IsCompleted()) << "B's own open ended earlier, the later one held the input";
}

TEST_F(Filter, APointerPressedAndLiftedOnTheButtonClicksIt) {
    WindowA* a = OpenNow<WindowA>(Root());
    input->Add(Engine::InputScriptEntry::PointerDown(Engine::Time::realtimeSinceStartup(), 0, {540, 960}));
    Frames(1);
    EXPECT_FALSE(a->IsBeingClosed()) << "not before the pointer goes up";
    // The pointer is lifted 5 units away on both axes, and this still counts as a click on the
    // button.
    input->Add(Engine::InputScriptEntry::PointerUp(Engine::Time::realtimeSinceStartup(), 0, {545, 965}));
    Frames(1);
    EXPECT_TRUE(a->IsBeingClosed());
}

TEST_F(Filter, AWindowAboveAnotherBlocksItsButtons) {
    WindowA* a = OpenNow<WindowA>(Root());
    OpenNow<WindowB>(Root());
    // The test holds no lock here: being covered is enough to stop the click.
    EXPECT_FALSE(ClickCloses("CloseWindowA", *a)) << "B's blocker lies above A's button";
}

TEST_F(Filter, ARaycasterEnabledDuringALockIsPutBeforeTheFilterAtTheNextPreUpdate) {
    auto held = locker->LockInput();
    Frames(1);
    ASSERT_EQ(Engine::UI::BaseRaycaster::Raycasters().back(), filter);
    Engine::GameObject* late = Engine::GameObject::Create("Late canvas");
    late->AddComponent<Engine::UI::Canvas>();
    auto* raycaster = late->AddComponent<Engine::UI::GraphicRaycaster>();
    // A newly enabled raycaster goes to the end of the list, so for the moment it stands behind
    // the filter.
    EXPECT_EQ(Engine::UI::BaseRaycaster::Raycasters().back(), raycaster);
    Frames(1);
    // One frame restores the order, with the filter last again.
    EXPECT_EQ(Engine::UI::BaseRaycaster::Raycasters().back(), filter);
    held->Dispose();
    EXPECT_FALSE(filter->IsLocked());
}

TEST_F(Filter, AllowedObjectsPassDuringALockAndAreForgottenAtUnlock) {
    WindowA* a = OpenNow<WindowA>(Root());
    filter->AddAllowedObject(a->gameObject()); // with every descendant
    auto first = locker->LockInput();
    EXPECT_TRUE(ClickCloses("CloseWindowA", *a));
    first->Dispose();
    // Gives the close time to finish before the same type is opened again.
    Frames(10);
    a = OpenNow<WindowA>(Root());
    auto second = locker->LockInput();
    EXPECT_FALSE(ClickCloses("CloseWindowA", *a)) << "forgotten at the unlock";
    second->Dispose();
}

TEST_F(Filter, RemovingAnObjectAddedTwiceRemovesOneOccurrence) {
    WindowA* a = OpenNow<WindowA>(Root());
    Engine::GameObject* button = Engine::GameObject::Find("CloseWindowA");
    ASSERT_NE(button, nullptr);
    // The button is now allowed in its own right, and the next line allows it a second time as a
    // descendant of the window. The removal takes away one of the two.
    filter->AddAllowedObject(*button);
    filter->AddAllowedObject(a->gameObject());
    filter->RemoveAllowedObject(*button);
    auto held = locker->LockInput();
    EXPECT_TRUE(ClickCloses("CloseWindowA", *a)) << "still allowed through the window";
    held->Dispose();
}

TEST_F(Filter, PersistentObjectsPassEveryLockAndThePassAllFlagPassesEverything) {
    WindowA* a = OpenNow<WindowA>(Root());
    filter->PersistentFilter().AddAllowedObject(a->gameObject());
    {
        // The hold ends with this block, so the unlock happens before the window is opened again.
        auto held = locker->LockInput();
        EXPECT_TRUE(ClickCloses("CloseWindowA", *a));
    }
    Frames(10);
    // Reopening brings back the object that was allowed. The permission belongs to the object and
    // not to the window type.
    a = OpenNow<WindowA>(Root());
    {
        auto held = locker->LockInput();
        EXPECT_TRUE(ClickCloses("CloseWindowA", *a)) << "kept across the unlock";
    }
    Frames(10);
    // With the persistent entry gone, the flag set below is all that can let the last click
    // through.
    filter->PersistentFilter().RemoveAllowedObject(a->gameObject());
    a = OpenNow<WindowA>(Root());
    filter->AllowInteractiveObjects(true);
    auto held = locker->LockInput();
    EXPECT_TRUE(ClickCloses("CloseWindowA", *a));
    held->Dispose();
}

} // namespace
} // namespace UiTests
