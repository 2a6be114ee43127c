/*
 * Checks reference-counted locking of doors: the first handle taken on a door calls its Lock, and
 * releasing the last one calls its Unlock. Handles are released by Dispose, by destruction or
 * through the keeper, and a released or outdated handle must have no further effect. Simple
 * counting doors record the calls, while doors that are engine objects cover destruction and reuse
 * of an address. Other tests let a door throw or call back into the keeper, which fixes the order
 * in which the keeper updates its entries and calls the door.
 */
#include "packages/common/Runtime/Lockable/DoorKeeper.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Kelmora::Common::Lockable::DoorKeeper;
using Kelmora::Common::Lockable::ILockable;

// Records every call, in order, into a log shared by several doors.
class CountingDoor : public ILockable {
public:
    // The journal is optional and not owned, so it must outlive the door. With null, only the
    // counters record calls.
    explicit CountingDoor(std::vector<std::string>* journal = nullptr, std::string name = "door")
        : journal(journal), name(std::move(name)) {}

    void Lock() override {
        // Counted and noted before the throw, so a failed call still appears in the counters and
        // the journal.
        ++locks;
        Note("Lock");
        if (throwOnLock) {
            throw std::runtime_error("lock failed");
        }
    }
    void Unlock() override {
        ++unlocks;
        Note("Unlock");
        if (throwOnUnlock) {
            throw std::runtime_error("unlock failed");
        }
    }

    int locks = 0;
    int unlocks = 0;
    bool throwOnLock = false;
    bool throwOnUnlock = false;

private:
    void Note(const char* call) {
        if (journal != nullptr) {
            journal->push_back(name + "." + call);
        }
    }
    std::vector<std::string>* journal;
    std::string name;
};

// A door whose lifetime belongs to the engine, so it can be destroyed while the keeper still has
// an entry for it.
class LockableComponent : public Engine::MonoBehaviour, public ILockable {
public:
    void Lock() override { ++locks; }
    void Unlock() override { ++unlocks; }
    int locks = 0;
    int unlocks = 0;
};

TEST(DoorKeeper, FirstHandleLocksAndLastHandleUnlocksOnce) {
    DoorKeeper keeper;
    CountingDoor door;

    auto first = keeper.Lock(door);
    // The door is already locked, so this only adds a second handle and Lock is not called again.
    auto second = keeper.Lock(door);
    EXPECT_EQ(door.locks, 1);
    EXPECT_EQ(door.unlocks, 0);

    first->Dispose();
    EXPECT_EQ(door.unlocks, 0);
    second->Dispose();
    EXPECT_EQ(door.locks, 1);
    EXPECT_EQ(door.unlocks, 1);
}

TEST(DoorKeeper, HandlesReleaseInAnyOrderAndDestructionReleasesToo) {
    DoorKeeper keeper;
    CountingDoor door;
    auto first = keeper.Lock(door);
    auto second = keeper.Lock(door);
    auto third = keeper.Lock(door);

    // The middle handle goes first, by destruction, and the last one by Dispose. The door stays
    // locked until the remaining handle is gone, whichever that is.
    second.reset();
    third->Dispose();
    EXPECT_EQ(door.unlocks, 0);
    first.reset();
    EXPECT_EQ(door.unlocks, 1);

    // Locked again from scratch: a new first handle.
    auto again = keeper.Lock(door);
    EXPECT_EQ(door.locks, 2);
}

TEST(DoorKeeper, DisposingAHandleTwiceChangesNothing) {
    DoorKeeper keeper;
    CountingDoor door;
    auto first = keeper.Lock(door);
    auto second = keeper.Lock(door);

    first->Dispose();
    first->Dispose();
    EXPECT_EQ(door.unlocks, 0);
    second->Dispose();
    EXPECT_EQ(door.unlocks, 1);

    auto relocked = keeper.Lock(door);
    // Both old handles are released once more while the door is locked anew. Matching by door
    // alone would end the new lock here and raise the count to 2.
    second->Dispose();
    first.reset();
    EXPECT_EQ(door.unlocks, 1) << "stale handles must not release the new lock";
}

TEST(DoorKeeper, UnlockReportsWhetherTheDoorEndedUnlocked) {
    DoorKeeper keeper;
    CountingDoor door;
    CountingDoor other;

    auto otherHandle = keeper.Lock(other);
    // The result tells the state of the door, not whether the handle matched: a door without an
    // entry gives true even for a foreign handle.
    EXPECT_TRUE(keeper.Unlock(door, *otherHandle)) << "a door that is not locked";

    auto first = keeper.Lock(door);
    auto second = keeper.Lock(door);
    EXPECT_FALSE(keeper.Unlock(door, *otherHandle)) << "a handle of another door";
    EXPECT_FALSE(keeper.Unlock(door, *first)) << "other handles remain";
    EXPECT_FALSE(keeper.Unlock(door, *first)) << "already released";
    EXPECT_EQ(door.unlocks, 0);
    EXPECT_TRUE(keeper.Unlock(door, *second));
    EXPECT_EQ(door.unlocks, 1);
    EXPECT_EQ(other.unlocks, 0);
}

TEST(DoorKeeper, UnlockCompletelyUnlocksOnceAndLeavesHandlesInert) {
    DoorKeeper keeper;
    CountingDoor door;
    // Owning the handles in a vector keeps them alive past UnlockCompletely, so their late release
    // can be tested.
    std::vector<std::unique_ptr<Engine::IDisposable>> handles;
    for (int i = 0; i < 3; ++i) {
        handles.push_back(keeper.Lock(door));
    }

    keeper.UnlockCompletely(door);
    EXPECT_EQ(door.unlocks, 1);
    EXPECT_TRUE(keeper.Unlock(door, *handles[0])) << "the door is no longer locked";

    auto fresh = keeper.Lock(door);
    EXPECT_EQ(door.locks, 2);
    EXPECT_FALSE(keeper.Unlock(door, *handles[1])) << "an old handle is not in the new set";
    // Destroys the three outdated handles while the fresh one still holds the door, so no Unlock
    // may follow.
    handles.clear();
    EXPECT_EQ(door.unlocks, 1);
    fresh.reset();
    EXPECT_EQ(door.unlocks, 2);

    keeper.UnlockCompletely(door);
    EXPECT_EQ(door.unlocks, 2) << "a door that is not locked is left alone";
}

TEST(DoorKeeper, ClearUnlocksEveryDoorInLockOrder) {
    std::vector<std::string> journal;
    DoorKeeper keeper;
    CountingDoor first(&journal, "first");
    CountingDoor second(&journal, "second");
    auto a = keeper.Lock(second);
    auto b = keeper.Lock(first);
    // Locking the second door again does not move it: the order follows the first lock of a door,
    // so "second" stays ahead of "first".
    auto c = keeper.Lock(second);
    // Drops the Lock entries so that only the calls made by Clear are compared.
    journal.clear();

    keeper.Clear();
    EXPECT_EQ(journal, (std::vector<std::string>{"second.Unlock", "first.Unlock"}));

    a.reset();
    b.reset();
    c.reset();
    EXPECT_EQ(journal.size(), 2u) << "handles outliving Clear are inert";
}

TEST(DoorKeeper, DestroyedComponentDoorIsDroppedWithoutACall) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Test");
    DoorKeeper keeper;
    auto* object = Engine::GameObject::Create("Door");
    auto* door = object->AddComponent<LockableComponent>();
    // The reference turns false once the engine has destroyed the component, which proves below
    // that the door is really gone.
    Engine::Ref<LockableComponent> doorRef(door);

    auto handle = keeper.Lock(*door);
    EXPECT_EQ(door->locks, 1);
    Engine::Object::Destroy(object);
    // The test runs a frame after Destroy and then expects the reference to be empty.
    runtime.RunFrames(1, 0.016);
    ASSERT_FALSE(doorRef);

    // The component's memory is kept one more frame, so the counters can still be read.
    const int unlocksBefore = door->unlocks;
    // Gives true because a dead door doesn't count as locked, and its Unlock is not called on the
    // way.
    EXPECT_TRUE(keeper.Unlock(*door, *handle));
    EXPECT_EQ(door->unlocks, unlocksBefore);
    EXPECT_TRUE(keeper.Unlock(*door, *handle)) << "the entry is gone";
    handle.reset();
}

// An engine object door, built and destroyed by hand so that a second one can be built at the very
// address of the first.
class EngineObjectDoor : public Engine::Object, public ILockable {
public:
    EngineObjectDoor() : Engine::Object("Door") {}
    void Lock() override { ++locks; }
    void Unlock() override { ++unlocks; }
    int locks = 0;
    int unlocks = 0;
};

TEST(DoorKeeper, ADoorBuiltWhereADestroyedDoorLayIsADoorOfItsOwn) {
    Engine::EngineRuntime runtime;
    DoorKeeper keeper;
    // Raw storage with the door's size and alignment. Placement new builds in it, so the
    // destructors have to be called by hand.
    alignas(EngineObjectDoor) unsigned char place[sizeof(EngineObjectDoor)];

    auto* first = new (place) EngineObjectDoor();
    auto firstHandle = keeper.Lock(*first);
    // The door ends while its handle is still held, which leaves the keeper with an entry for a
    // dead object at this address.
    first->~EngineObjectDoor();

    auto* second = new (place) EngineObjectDoor();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(place)) << "the same address";
    auto secondHandle = keeper.Lock(*second);
    EXPECT_EQ(second->locks, 1) << "the dead door's entry must not make the new door count as locked";

    // Released while the second door is locked at the same address, so the address alone can't
    // decide which door a handle belongs to.
    firstHandle.reset();
    EXPECT_EQ(second->unlocks, 0) << "the dead door's handle releases nothing of the new door";
    secondHandle.reset();
    EXPECT_EQ(second->unlocks, 1);
    second->~EngineObjectDoor();
}

TEST(DoorKeeper, AHandleOfAnotherKeeperWithTheSameNumberReleasesNothing) {
    DoorKeeper keeper;
    DoorKeeper otherKeeper;
    CountingDoor door;
    CountingDoor otherDoor;
    auto handle = keeper.Lock(door);
    // Both handles are the first of their keepers and so have the same number. Comparing numbers
    // alone would release the wrong lock.
    auto foreign = otherKeeper.Lock(otherDoor);

    EXPECT_FALSE(keeper.Unlock(door, *foreign));
    EXPECT_EQ(door.unlocks, 0) << "handle numbers are per keeper";
    EXPECT_TRUE(keeper.Unlock(door, *handle));
    EXPECT_EQ(door.unlocks, 1);
}

TEST(DoorKeeper, LiveComponentDoorIsUnlocked) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Test");
    DoorKeeper keeper;
    auto* door = Engine::GameObject::Create("Door")->AddComponent<LockableComponent>();

    auto handle = keeper.Lock(*door);
    runtime.RunFrames(1, 0.016);
    handle->Dispose();
    EXPECT_EQ(door->locks, 1);
    EXPECT_EQ(door->unlocks, 1);
}

TEST(DoorKeeper, FailingLockPropagatesAndTheDoorStaysCountedAsLocked) {
    DoorKeeper keeper;
    CountingDoor door;
    door.throwOnLock = true;

    // The exception keeps the handle from reaching the caller, so nobody can dispose it, yet it
    // stays counted.
    EXPECT_THROW((void)keeper.Lock(door), std::runtime_error);
    door.throwOnLock = false;
    auto second = keeper.Lock(door);
    // The count of 1 comes from the failed call. The second Lock finds the door already held and
    // doesn't call it again.
    EXPECT_EQ(door.locks, 1) << "the lost handle still holds the door";
    second.reset();
    EXPECT_EQ(door.unlocks, 0);

    // The only way left to free this door, since the lost handle can't be released by itself.
    keeper.UnlockCompletely(door);
    EXPECT_EQ(door.unlocks, 1);
}

TEST(DoorKeeper, FailingUnlockPropagatesFromDisposeAfterTheHandleWasRemoved) {
    DoorKeeper keeper;
    CountingDoor door;
    auto handle = keeper.Lock(door);
    door.throwOnUnlock = true;

    EXPECT_THROW(handle->Dispose(), std::runtime_error);
    door.throwOnUnlock = false;
    // True without a second Unlock call: the entry goes before the door is called, so a throwing
    // door can't leave a stale one behind.
    EXPECT_TRUE(keeper.Unlock(door, *handle)) << "the door entry was dropped before Unlock ran";
    auto again = keeper.Lock(door);
    EXPECT_EQ(door.locks, 2);
}

TEST(DoorKeeper, FailingUnlockInClearKeepsTheDoorsNotReached) {
    DoorKeeper keeper;
    CountingDoor first;
    CountingDoor second;
    auto a = keeper.Lock(first);
    auto b = keeper.Lock(second);
    first.throwOnUnlock = true;

    // Clear works in lock order, so the first door throws before the second is reached.
    EXPECT_THROW(keeper.Clear(), std::runtime_error);
    EXPECT_EQ(second.unlocks, 0);
    b.reset();
    EXPECT_EQ(second.unlocks, 1) << "the door not reached kept its handle";
    first.throwOnUnlock = false;
    a.reset();
    EXPECT_EQ(first.unlocks, 1) << "the failing door was dropped";
}

TEST(DoorKeeper, HandleOutlivingTheKeeperReleasesNothing) {
    CountingDoor door;
    std::unique_ptr<Engine::IDisposable> handle;
    {
        DoorKeeper keeper;
        // The keeper ends with this block while the handle lives on. Ending the keeper doesn't
        // unlock the door either, as the count of 0 below shows.
        handle = keeper.Lock(door);
    }
    handle->Dispose();
    handle.reset();
    EXPECT_EQ(door.unlocks, 0);
}

TEST(DoorKeeper, UnlockRunningInsideAnotherLocksCall) {
    // A door whose Unlock locks another door through the same keeper.
    struct ChainDoor : ILockable {
        DoorKeeper* keeper = nullptr;
        ILockable* next = nullptr;
        std::unique_ptr<Engine::IDisposable> held;
        void Lock() override {}
        // Keeping the handle in a member holds the new lock after Unlock returns. A temporary
        // would release it at once.
        void Unlock() override { held = keeper->Lock(*next); }
    };
    DoorKeeper keeper;
    CountingDoor next;
    ChainDoor chain;
    chain.keeper = &keeper;
    chain.next = &next;

    auto handle = keeper.Lock(chain);
    // Calls the chain door's Unlock, which locks the next door in the same keeper while Clear is
    // still running.
    keeper.Clear();
    EXPECT_EQ(next.locks, 1);
    EXPECT_EQ(next.unlocks, 0) << "a door locked while Clear runs stays locked";
    chain.held.reset();
    EXPECT_EQ(next.unlocks, 1);
}

} // namespace
