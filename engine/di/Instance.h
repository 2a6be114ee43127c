#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/ObjectRegistry.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Object;
}

namespace Engine::DI {

// One object the container handed out, type-erased. A plain object or a value is owned through
// `shared`; a component is owned by its game object and kept as a pointer plus its handle, so a
// destroyed component is noticed before it is handed out again. The pointer is of the type of the
// contract (or the concrete type) the instance was produced for. `stamp` orders creation.
struct Instance {
    std::shared_ptr<void> shared;
    void* component = nullptr;
    Object* object = nullptr;
    ObjectHandle handle;
    std::uint64_t stamp = 0;

    bool IsEmpty() const { return !shared && component == nullptr; }
    bool IsComponent() const { return component != nullptr; }
    bool ComponentAlive() const { return ObjectRegistry::Resolve(handle) == object; }
    const void* Address() const { return shared ? shared.get() : component; }
};

} // namespace Engine::DI
