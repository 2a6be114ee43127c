#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

// A float property of a material as its asset file lists it: {"name": "_RandomPerObject", "value": 0}.
struct MaterialFloatProperty {
    static void Describe(TypeDescription<MaterialFloatProperty>& type);

    std::string name;
    float value = 0.0f;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::MaterialFloatProperty, "Engine.MaterialFloatProperty")
