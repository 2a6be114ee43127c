#pragma once

#include "engine/core/ObjectHandle.h"

#include <string>

namespace Engine {

// Base of every engine object: game objects, components and assets. An object is addressed from outside
// through Ref<T>; `Destroy` only marks it (IsAlive() turns false) and the frame loop removes it at the end
// of the frame, so a Ref reads as null from the next frame on.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    ObjectHandle Handle() const { return handle_; }
    int GetInstanceID() const { return static_cast<int>(handle_.index) + 1; }

    // False once destruction was requested; the object still answers until it is removed.
    bool IsAlive() const { return !destroyRequested_; }

    // Deferred destruction at the end of the current frame (components, game objects).
    static void Destroy(Object* object);
    // Destruction now, with OnDisable/OnDestroy delivered before this returns.
    static void DestroyImmediate(Object* object);

protected:
    explicit Object(std::string name = {});

    // Called once when destruction is first requested; game objects and components queue themselves.
    virtual void OnDestroyRequested() {}
    // Performs the actual removal; the default deletes nothing (assets are owned elsewhere).
    virtual void DestroyNow() {}

    void MarkDestroyRequested() { destroyRequested_ = true; }

private:
    friend class ObjectLifecycle;

    std::string name_;
    ObjectHandle handle_;
    bool destroyRequested_ = false;
};

} // namespace Engine
