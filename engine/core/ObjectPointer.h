#pragma once

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Ref.h"

namespace Engine {

// A pointer kept with its object's handle, for code that holds objects of a known type and checks them
// often (the frame loop's lists, per-frame script fields): Get() is the pointer while that object is
// registered, null once it is gone, with one table look-up and no type check (Ref<T> checks the type
// on every read). Made from a Ref, it keeps the Ref's handle even when that object is gone already.
template <class T>
class ObjectPointer {
public:
    ObjectPointer() = default;
    ObjectPointer(T* object)
        : object_(object), handle_(object != nullptr ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
    explicit ObjectPointer(const Ref<T>& ref) : object_(ref.Get()), handle_(ref.Handle()) {}

    T* Get() const {
        return object_ != nullptr && ObjectRegistry::Resolve(handle_) == static_cast<const Object*>(object_)
                   ? object_
                   : nullptr;
    }
    ObjectHandle Handle() const { return handle_; }
    void Reset() { *this = {}; }

    // Asks the processor to fetch the start of the object (where its engine state lies) ahead of its
    // use, without reading it, so a pass over many objects spread over memory overlaps their fetches.
    // Harmless for an object that is gone.
    void Prefetch() const {
        __builtin_prefetch(object_);
        __builtin_prefetch(reinterpret_cast<const char*>(object_) + 64);
    }

private:
    T* object_ = nullptr;
    ObjectHandle handle_;
};

} // namespace Engine
