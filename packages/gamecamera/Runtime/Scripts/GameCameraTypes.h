#pragma once

namespace Kelmora::GameCamera {

// Registers the camera package's types that asset files name (CamerasInstaller, CameraOperator,
// GraphicsFidelitySettings), and the engine's camera and interface types they refer to.
class GameCameraTypes {
public:
    GameCameraTypes() = delete;
    static void Register();
};

} // namespace Kelmora::GameCamera
