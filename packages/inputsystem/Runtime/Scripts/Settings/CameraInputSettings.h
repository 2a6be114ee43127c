#pragma once

// Camera drag and zoom tuning (a serialised value of KelmoraInputSettings). Read by nothing.

#include "engine/assets/Fwd.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <vector>

namespace Kelmora::InputSystem::Settings {

struct CameraInputSettings {
    Engine::AnimationCurve moveDamping;
    float dragDampingCoefficient = 0.01f;
    Engine::AnimationCurve zoomDamping;
    float zoomDampingTime = 1.0f;
    std::vector<float> zoomDistances;
    std::int32_t zoomStartIndex = 0;

    static void Describe(Engine::TypeDescription<CameraInputSettings>& type);
};

} // namespace Kelmora::InputSystem::Settings

ENGINE_TYPE_NAME(Kelmora::InputSystem::Settings::CameraInputSettings,
                 "Kelmora.InputSystem.Settings.CameraInputSettings")
