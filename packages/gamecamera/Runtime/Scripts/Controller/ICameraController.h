#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"
#include "packages/common/Runtime/Lockable/ILockable.h"

namespace Kelmora::GameCamera::Controller {

class ICameraTarget;

// A camera controller that centres on points or targets; a counted lock can hold it.
class ICameraController : public Common::Lockable::ILockable {
public:
    virtual void CenterOn(const Engine::Vector3& point, bool instantSnap, bool useTime, float time) = 0;
    virtual void CenterOn(ICameraTarget& target, bool instantSnap, bool useTime, float time) = 0;
    virtual void Stop() = 0;
};

} // namespace Kelmora::GameCamera::Controller

ENGINE_TYPE_NAME(Kelmora::GameCamera::Controller::ICameraController,
                 "Kelmora.GameCamera.Controller.ICameraController")
