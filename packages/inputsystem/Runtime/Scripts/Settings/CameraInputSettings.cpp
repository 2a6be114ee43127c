/*
 * Ties the camera drag and zoom values to their keys in asset files.
 */
#include "packages/inputsystem/Runtime/Scripts/Settings/CameraInputSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::InputSystem::Settings {

// A key left out of the asset keeps the member's default. By default zoomDistances is empty and
// zoomStartIndex is 0, so the index means something only once an asset fills the list.
void CameraInputSettings::Describe(Engine::TypeDescription<CameraInputSettings>& type) {
    type.Field("moveDamping", &CameraInputSettings::moveDamping)
        .Field("dragDampingCoefficient", &CameraInputSettings::dragDampingCoefficient)
        .Field("zoomDamping", &CameraInputSettings::zoomDamping)
        .Field("zoomDampingTime", &CameraInputSettings::zoomDampingTime)
        .Field("zoomDistances", &CameraInputSettings::zoomDistances)
        .Field("zoomStartIndex", &CameraInputSettings::zoomStartIndex);
}

} // namespace Kelmora::InputSystem::Settings
