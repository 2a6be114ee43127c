#pragma once

namespace Kelmora::Common::Lockable {

// Something that can be switched off and on again (interface input, scene tapping, the camera
// controller, the connection error handler). Lock through DoorKeeper so that independent callers can
// hold the same object without knowing of each other.
class ILockable {
public:
    virtual ~ILockable() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

} // namespace Kelmora::Common::Lockable
