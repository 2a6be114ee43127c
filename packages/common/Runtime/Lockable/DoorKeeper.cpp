/*
 * Keeps one entry per locked door, holding the ids of its outstanding handles. Lock adds an id,
 * while Unlock and a handle's Dispose both go through Release, which removes it; the door itself
 * is called only when the list gains its first id or loses its last. Entries are changed before a
 * door is called, because that call may throw or come back into the keeper.
 */
#include "packages/common/Runtime/Lockable/DoorKeeper.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Kelmora::Common::Lockable {

DoorKeeper::DoorKey DoorKeeper::DoorKey::Of(const ILockable& door) {
    DoorKey key;
    key.address = &door;
    if (const auto* object = dynamic_cast<const Engine::Object*>(&door)) {
        key.engineObject = Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(object));
        key.isEngineObject = true;
    }
    return key;
}

bool DoorKeeper::DoorKey::Matches(const DoorKey& other) const {
    // An engine object never matches a plain door, even at the same address, and a destroyed one
    // matches nothing.
    if (isEngineObject || other.isEngineObject)
        return isEngineObject && other.isEngineObject && !IsDead() && engineObject == other.engineObject;
    return address == other.address;
}

DoorKeeper::DoorLock::DoorLock(const ILockable& door, DoorKeeper& doorKeeper, std::uint64_t id)
    : door(DoorKey::Of(door)), doorKeeper(doorKeeper.self), id(id) {}

// An exception leaving a destructor would end the program, so it is logged here instead.
DoorKeeper::DoorLock::~DoorLock() {
    try {
        Dispose();
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void DoorKeeper::DoorLock::Dispose() {
    if (disposed) {
        return;
    }
    // Set before the release, so a throwing or re-entrant Unlock cannot lead to a second one.
    disposed = true;
    if (std::shared_ptr<DoorKeeper*> keeper = doorKeeper.lock()) {
        (*keeper)->Release(door, *this);
    }
}

// Handles watch this shared cell through weak pointers; it expires with the keeper, which tells
// them there is nothing left to release.
DoorKeeper::DoorKeeper() : self(std::make_shared<DoorKeeper*>(this)) {}

DoorKeeper::~DoorKeeper() = default;

std::unique_ptr<Engine::IDisposable> DoorKeeper::Lock(ILockable& door) {
    const DoorKey key = DoorKey::Of(door);
    LockedDoor* lockedDoor = Find(key);
    if (lockedDoor == nullptr) {
        LockedDoor added;
        added.door = &door;
        added.key = key;
        lockedDoors.push_back(std::move(added));
        lockedDoor = &lockedDoors.back();
    }
    std::unique_ptr<DoorLock> handle(new DoorLock(door, *this, nextHandleId++));
    lockedDoor->handles.push_back(handle->id);
    if (lockedDoor->handles.size() == 1) {
        try {
            // The id is already recorded, so a nested Lock of this door only adds a handle. Such a
            // call may also move the vector's storage, so lockedDoor must not be used from here
            // on.
            door.Lock();
        } catch (...) {
            // The door counts as locked by a handle nobody holds; UnlockCompletely or Clear frees it.
            handle->disposed = true;
            throw;
        }
    }
    return handle;
}

// The handle is not marked disposed, but its id is gone and ids are not reused, so disposing it
// later releases nothing, even if the door has been locked again.
bool DoorKeeper::Unlock(ILockable& door, const Engine::IDisposable& doorLock) {
    return Release(DoorKey::Of(door), doorLock);
}

bool DoorKeeper::Release(const DoorKey& key, const Engine::IDisposable& doorLock) {
    LockedDoor* lockedDoor = Find(key);
    if (lockedDoor == nullptr) {
        return true;
    }
    const auto* handle = dynamic_cast<const DoorLock*>(&doorLock);
    // Handle numbers are per keeper: another keeper's handle is none of this door's.
    if (handle == nullptr || handle->doorKeeper.lock() != self) {
        return false;
    }
    auto found = std::find(lockedDoor->handles.begin(), lockedDoor->handles.end(), handle->id);
    if (found == lockedDoor->handles.end()) {
        return false;
    }
    // With ids 1 and 2 held, releasing 1 leaves 2 and returns false; releasing 2 empties the list
    // and unlocks the door.
    lockedDoor->handles.erase(found);
    if (!lockedDoor->handles.empty()) {
        return false;
    }
    LockedDoor dropped = Take(lockedDoor);
    UnlockDoor(dropped);
    return true;
}

void DoorKeeper::UnlockCompletely(ILockable& door) {
    LockedDoor* lockedDoor = Find(DoorKey::Of(door));
    if (lockedDoor == nullptr) {
        return;
    }
    LockedDoor dropped = Take(lockedDoor);
    UnlockDoor(dropped);
}

void DoorKeeper::Clear() {
    // Taken out first: a door's Unlock may lock doors again, and those stay locked.
    std::vector<LockedDoor> doors = std::move(lockedDoors);
    lockedDoors.clear();
    for (std::size_t i = 0; i < doors.size(); ++i) {
        try {
            // If the second of three doors throws, the first two are already forgotten and only
            // the third is put back, ahead of doors locked meanwhile.
            UnlockDoor(doors[i]);
        } catch (...) {
            // The doors not reached yet stay locked, with their handles.
            lockedDoors.insert(lockedDoors.begin(), std::make_move_iterator(doors.begin() + i + 1),
                               std::make_move_iterator(doors.end()));
            throw;
        }
    }
}

DoorKeeper::LockedDoor* DoorKeeper::Find(const DoorKey& key) {
    // Erasing shifts later entries, so a pointer from an earlier Find is no longer valid after
    // this.
    std::erase_if(lockedDoors, [](const LockedDoor& lockedDoor) { return lockedDoor.key.IsDead(); });
    for (LockedDoor& lockedDoor : lockedDoors) {
        if (lockedDoor.key.Matches(key)) {
            return &lockedDoor;
        }
    }
    return nullptr;
}

DoorKeeper::LockedDoor DoorKeeper::Take(LockedDoor* lockedDoor) {
    auto at = lockedDoors.begin() + (lockedDoor - lockedDoors.data());
    LockedDoor taken = std::move(*at);
    lockedDoors.erase(at);
    return taken;
}

void DoorKeeper::UnlockDoor(const LockedDoor& lockedDoor) {
    // The raw door pointer may dangle once an engine object is destroyed, so the key is asked
    // first.
    if (lockedDoor.key.IsDead()) {
        return;
    }
    lockedDoor.door->Unlock();
}

} // namespace Kelmora::Common::Lockable
