/*
 * Ties each lens value to its asset key; CameraBrain copies these same three values to its output
 * camera.
 */
#include "engine/camera/LensSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void LensSettings::Describe(TypeDescription<LensSettings>& type) {
    type.Field("fieldOfView", &LensSettings::fieldOfView)
        .Field("nearClipPlane", &LensSettings::nearClipPlane)
        .Field("farClipPlane", &LensSettings::farClipPlane);
}

} // namespace Engine
