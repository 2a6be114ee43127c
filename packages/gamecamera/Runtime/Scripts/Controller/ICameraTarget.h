/*
 * Lets the target take part in the centring: an implementer carries out the move in CenterCamera
 * and reports its point through Center.
 */
#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

namespace Kelmora::GameCamera::Controller {

// Something a camera controller can centre on.
class ICameraTarget {
public:
    // Virtual, so deleting through this interface runs the implementer's destructor.
    virtual ~ICameraTarget() = default;

    virtual void CenterCamera(const Engine::Vector3& additionalTranslation, bool instantSnap, float time) = 0;
    virtual Engine::Vector3 Center() const = 0;
};

} // namespace Kelmora::GameCamera::Controller

ENGINE_TYPE_NAME(Kelmora::GameCamera::Controller::ICameraTarget, "Kelmora.GameCamera.Controller.ICameraTarget")
