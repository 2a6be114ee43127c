#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"
#include "packages/common/Runtime/Lockable/ILockable.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/RaycastHitInfo.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/SceneRaycastType.h"

namespace Kelmora::InputSystem::SceneTapping {

// Scene taps: Lock suspends them, Unlock resumes them (through a counted lock of the door keeper).
class ISceneTappingController : public Common::Lockable::ILockable {
public:
    // InvalidOperationException when no raycaster of that type is bound.
    virtual void SetRaycastType(SceneRaycastType type) = 0;
    // The hit at a screen point (pixels, z 0); false and an empty hit without a raycaster or a hit.
    virtual bool GetRaycastHit(const Engine::Vector3& point, RaycastHitInfo& raycastHit) = 0;
};

} // namespace Kelmora::InputSystem::SceneTapping

ENGINE_TYPE_NAME(Kelmora::InputSystem::SceneTapping::ISceneTappingController,
                 "Kelmora.InputSystem.SceneTapping.ISceneTappingController")
