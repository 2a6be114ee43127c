/*
 * Ties the raycast settings to their keys in asset files.
 */
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/RaycastSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::InputSystem::SceneTapping {

// The keys are separate from the member names, so a member can be renamed freely while its string
// stays. No range is applied here; BaseSceneRaycaster clamps the depth when it casts.
void RaycastSettings::Describe(Engine::TypeDescription<RaycastSettings>& type) {
    type.Field("raycastType", &RaycastSettings::raycastType)
        .Field("interactableLayers", &RaycastSettings::interactableLayers)
        .Field("defaultRaycastDepth", &RaycastSettings::defaultRaycastDepth);
}

} // namespace Kelmora::InputSystem::SceneTapping
