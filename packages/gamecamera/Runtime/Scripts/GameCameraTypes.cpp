/*
 * Makes the package's asset types known to the type registry. The engine's camera and interface
 * types go in first, then the three of this package, each of which lists its asset fields in its
 * own Describe.
 */
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/RegisterCameraTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "packages/gamecamera/Runtime/Scripts/CameraOperator.h"
#include "packages/gamecamera/Runtime/Scripts/CamerasInstaller.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelitySettings.h"

namespace Kelmora::GameCamera {

void GameCameraTypes::Register() {
    Engine::RegisterCameraTypes();
    Engine::UI::RegisterUiTypes();
    Engine::TypeRegistry::Register<CamerasInstaller, CameraOperator, GraphicsFidelity::GraphicsFidelitySettings>();
}

} // namespace Kelmora::GameCamera
