#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

// A user layer's name in the project settings: {"index": 8, "name": "Units"}.
struct LayerDefinition {
    int index = 0;
    std::string name;

    bool operator==(const LayerDefinition&) const = default;
    static void Describe(TypeDescription<LayerDefinition>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::LayerDefinition, "Engine.LayerDefinition")
