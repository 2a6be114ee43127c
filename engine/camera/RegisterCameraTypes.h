#pragma once

namespace Engine {

// Registers the camera types that asset files name (Camera, CameraRenderData, CameraBrain,
// VirtualCamera) with the type registry. Call before such files load; calling twice is harmless.
void RegisterCameraTypes();

} // namespace Engine
