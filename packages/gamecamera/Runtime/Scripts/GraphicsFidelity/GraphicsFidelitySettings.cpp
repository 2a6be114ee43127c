/*
 * Ties the settings' members to their names in asset files.
 */
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelitySettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::GameCamera::GraphicsFidelity {

void GraphicsFidelitySettings::Describe(Engine::TypeDescription<GraphicsFidelitySettings>& type) {
    // Both rates are TargetFPS values written by name: "Framerate30" comes out of LowTargetFPS()
    // as 30.
    type.Field("lowTargetFPS", &GraphicsFidelitySettings::lowTargetFPS)
        .Field("highTargetFPS", &GraphicsFidelitySettings::highTargetFPS)
        .Field("highFidelityLayers", &GraphicsFidelitySettings::highFidelityLayers);
}

} // namespace Kelmora::GameCamera::GraphicsFidelity
