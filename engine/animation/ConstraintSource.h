#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace Engine {

// One source of a constraint: a transform and its weight. Fields "sourceTransform", "weight".
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;

    static void Describe(TypeDescription<ConstraintSource>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::ConstraintSource, "Engine.ConstraintSource")
