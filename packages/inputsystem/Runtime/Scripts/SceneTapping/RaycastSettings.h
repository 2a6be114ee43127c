#pragma once

// How scene taps are cast (a serialised value of KelmoraInputSettings): 2D or 3D physics, the layers
// that can be tapped (none by default, so nothing is hit until the asset names some) and the ray's
// length in world units (0 to 1000).

#include "engine/assets/Fwd.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/TypeName.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/SceneRaycastType.h"

namespace Kelmora::InputSystem::SceneTapping {

struct RaycastSettings {
    SceneRaycastType raycastType = SceneRaycastType::TwoDimensions;
    Engine::LayerMask interactableLayers;
    float defaultRaycastDepth = 100.0f;

    static void Describe(Engine::TypeDescription<RaycastSettings>& type);
};

} // namespace Kelmora::InputSystem::SceneTapping

ENGINE_TYPE_NAME(Kelmora::InputSystem::SceneTapping::RaycastSettings,
                 "Kelmora.InputSystem.SceneTapping.RaycastSettings")
