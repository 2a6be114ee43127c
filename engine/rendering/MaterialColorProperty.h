#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Color.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

// A colour property of a material as its asset file lists it: {"name": "_TintColor", "value": [1, 1, 1, 1]}.
struct MaterialColorProperty {
    static void Describe(TypeDescription<MaterialColorProperty>& type);

    std::string name;
    Color value;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::MaterialColorProperty, "Engine.MaterialColorProperty")
