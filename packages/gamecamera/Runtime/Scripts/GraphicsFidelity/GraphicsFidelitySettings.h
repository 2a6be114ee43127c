#pragma once

// The graphics modes' settings asset. In asset files:
//
//   {"type": "Kelmora.GameCamera.GraphicsFidelity.GraphicsFidelitySettings",
//    "fields": {"lowTargetFPS": "Framerate30", "highTargetFPS": "Framerate60",
//               "highFidelityLayers": ["HighFidelity"]}}
//
// highFidelityLayers: the layers shown in the high mode and hidden from the world camera in the low mode.

#include "engine/assets/Fwd.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/TargetFPS.h"

namespace Kelmora::GameCamera::GraphicsFidelity {

class GraphicsFidelitySettings final : public Engine::ScriptableObject {
public:
    static void Describe(Engine::TypeDescription<GraphicsFidelitySettings>& type);

    int LowTargetFPS() const { return static_cast<int>(lowTargetFPS); }
    int HighTargetFPS() const { return static_cast<int>(highTargetFPS); }
    Engine::LayerMask HighFidelityLayers() const { return highFidelityLayers; }

    // For tests and tools.
    void SetLowTargetFPS(TargetFPS value) { lowTargetFPS = value; }
    void SetHighTargetFPS(TargetFPS value) { highTargetFPS = value; }
    void SetHighFidelityLayers(Engine::LayerMask value) { highFidelityLayers = value; }

private:
    TargetFPS lowTargetFPS = TargetFPS::Framerate30;
    TargetFPS highTargetFPS = TargetFPS::Framerate60;
    Engine::LayerMask highFidelityLayers;
};

} // namespace Kelmora::GameCamera::GraphicsFidelity

ENGINE_TYPE_NAME(Kelmora::GameCamera::GraphicsFidelity::GraphicsFidelitySettings,
                 "Kelmora.GameCamera.GraphicsFidelity.GraphicsFidelitySettings")
