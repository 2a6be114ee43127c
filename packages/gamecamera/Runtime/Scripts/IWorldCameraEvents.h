#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

namespace Kelmora::GameCamera {

// OnCameraSet: the rig made a virtual camera live. OnTransformUpdated: every late tick while one is set.
class IWorldCameraEvents {
public:
    virtual ~IWorldCameraEvents() = default;

    virtual Engine::Event<>& OnTransformUpdated() = 0;
    virtual Engine::Event<>& OnCameraSet() = 0;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::IWorldCameraEvents, "Kelmora.GameCamera.IWorldCameraEvents")
