#pragma once

#include "engine/core/DowncastCache.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

#include <type_traits>

namespace Engine {

// Non-owning handle to an engine object that reads as null once the object has been removed, like a test
// of a destroyed object in the engine's scripting language. Resolving costs one table look-up and a
// cached type check (DowncastCache: dynamic_cast's answer without its class-graph walk); hold a Ref
// across frames, never a raw pointer.
//
//     Ref<CrowdUnit> unit = other.GetComponent<CrowdUnit>();
//     ...next frame...
//     if (unit) unit->Join(leader);
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
    Ref(T& object) : Ref(&object) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Object* object = ObjectRegistry::Resolve(handle_);
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Object>)
            return object;
        else
            return DowncastCache<T>::Cast(object);
    }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    ObjectHandle Handle() const { return handle_; }
    void Reset() { handle_ = {}; }

    // Two refs are equal when they name the same object, alive or not (so they can key containers);
    // comparing with nullptr asks whether the object is gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.Handle();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

private:
    ObjectHandle handle_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(DowncastCache<T>::Cast(ref.Get()));
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const {
        const auto handle = ref.Handle();
        return (static_cast<std::size_t>(handle.generation) << 32) ^ handle.index;
    }
};
