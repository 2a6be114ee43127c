#pragma once

// The input settings asset (default asset name "InputSettings"). In asset files:
//
//   {"type": "Kelmora.InputSystem.Settings.KelmoraInputSettings",
//    "fields": {"activateOnLoad": true,
//               "raycastSettings": {"raycastType": "ThreeDimensions", "interactableLayers": ["Interactable"],
//                                   "defaultRaycastDepth": 100},
//               "touchInputSettings": {"maxTapDuration": 0.2, ...},
//               "cameraInputSettings": {"dragDampingCoefficient": 0.01, ...}}}
//
// activateOnLoad: enable the controls map as soon as the input services are built. Missing fields keep
// the defaults of TouchInputSettings, RaycastSettings and CameraInputSettings.

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/RaycastSettings.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/CameraInputSettings.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/TouchInputSettings.h"

namespace Kelmora::InputSystem::Settings {

class KelmoraInputSettings final : public Engine::ScriptableObject {
public:
    static void Describe(Engine::TypeDescription<KelmoraInputSettings>& type);

    bool activateOnLoad = true;
    SceneTapping::RaycastSettings raycastSettings;
    TouchInputSettings touchInputSettings;
    CameraInputSettings cameraInputSettings;
};

} // namespace Kelmora::InputSystem::Settings

ENGINE_TYPE_NAME(Kelmora::InputSystem::Settings::KelmoraInputSettings,
                 "Kelmora.InputSystem.Settings.KelmoraInputSettings")
