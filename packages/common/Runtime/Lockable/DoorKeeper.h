#pragma once

// Counted locks. Each Lock() call hands out a handle of its own; the door's Lock() runs when its first
// handle is taken and its Unlock() when its last handle is released, so independent callers can lock
// the same door without knowing of each other:
//
//   auto first = doorKeeper.Lock(inputFilter);    // inputFilter.Lock()
//   auto second = doorKeeper.Lock(inputFilter);   // nothing
//   first->Dispose();                             // nothing: `second` still holds it
//   second.reset();                               // inputFilter.Unlock()
//
// Doors that are engine objects (scene components) are known by their engine handle, never by address:
// once such a door is destroyed its entry matches nothing (a new door built where it lay is a door of its
// own) and is dropped without a call, at the latest when its last handle goes. Any other door is known
// by its address and must outlive the handles taken on it. A handle may outlive the keeper: releasing it
// then does nothing; a handle of another keeper never releases this keeper's locks.
//
// Main thread only; not a thread lock.

#include "engine/core/IDisposable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "packages/common/Runtime/Lockable/ILockable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kelmora::Common::Lockable {

class DoorKeeper {
    // A door's identity: its engine handle when it is an engine object, else its address.
    struct DoorKey {
        const ILockable* address = nullptr;
        Engine::Ref<Engine::Object> engineObject;
        bool isEngineObject = false;

        static DoorKey Of(const ILockable& door);
        bool Matches(const DoorKey& other) const;
        // An engine object that has been destroyed.
        bool IsDead() const { return isEngineObject && !engineObject; }
    };

public:
    // The handle of one Lock() call. Dispose() (or destruction) releases it once; later calls do
    // nothing. A failure of the door's Unlock() propagates from Dispose() and is logged when it happens
    // in the destructor.
    class DoorLock final : public Engine::IDisposable {
    public:
        ~DoorLock() override;
        DoorLock(const DoorLock&) = delete;
        DoorLock& operator=(const DoorLock&) = delete;

        void Dispose() override;

    private:
        friend class DoorKeeper;
        DoorLock(const ILockable& door, DoorKeeper& doorKeeper, std::uint64_t id);

        // How the keeper finds the door again without touching it (it may be gone by then).
        DoorKey door;
        std::weak_ptr<DoorKeeper*> doorKeeper;
        std::uint64_t id;
        bool disposed = false;
    };

    DoorKeeper();
    ~DoorKeeper();
    DoorKeeper(const DoorKeeper&) = delete;
    DoorKeeper& operator=(const DoorKeeper&) = delete;

    [[nodiscard]] std::unique_ptr<Engine::IDisposable> Lock(ILockable& door);
    // True when the door is not locked or `doorLock` was its last handle (the door is then unlocked);
    // false when `doorLock` is not one of its handles or other handles remain.
    bool Unlock(ILockable& door, const Engine::IDisposable& doorLock);
    void UnlockCompletely(ILockable& door);
    void Clear();

private:
    struct LockedDoor {
        ILockable* door = nullptr;
        DoorKey key;
        std::vector<std::uint64_t> handles;
    };

    bool Release(const DoorKey& key, const Engine::IDisposable& doorLock);
    // Drops the entries of destroyed doors first, so they can never match.
    LockedDoor* Find(const DoorKey& key);
    LockedDoor Take(LockedDoor* lockedDoor);
    static void UnlockDoor(const LockedDoor& lockedDoor);

    // Locked doors in the order they were first locked.
    std::vector<LockedDoor> lockedDoors;
    std::uint64_t nextHandleId = 1;
    std::shared_ptr<DoorKeeper*> self;
};

} // namespace Kelmora::Common::Lockable

ENGINE_TYPE_NAME(Kelmora::Common::Lockable::DoorKeeper, "Kelmora.Common.Lockable.DoorKeeper")
