#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Fwd.h"

#include <memory>
#include <string>

namespace Engine {
class ObjectTemplate;
}

namespace Engine::DI {

// Where the objects a factory or pool makes go, and the template they are cloned from (given, or
// loaded from Resources on first use).
struct CreationPlace {
    std::string gameObjectName;
    Ref<Transform> parent;
    std::string transformGroup;
    std::shared_ptr<ObjectTemplate> original;
    std::string resourcePath;

    bool FromTemplate() const { return original != nullptr || !resourcePath.empty(); }
    // The UnderTransform object (throws InjectionException when it was destroyed), the transform
    // group, or null.
    Transform* Parent(DiContainer& container) const;
    const ObjectTemplate& Template();
};

} // namespace Engine::DI
