/*
 * Hands the four camera types to the type registry in one call, so that they become known
 * together.
 */
#include "engine/camera/RegisterCameraTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRenderData.h"
#include "engine/camera/VirtualCamera.h"

namespace Engine {

void RegisterCameraTypes() {
    TypeRegistry::Register<Camera, CameraRenderData, CameraBrain, VirtualCamera>();
}

} // namespace Engine
