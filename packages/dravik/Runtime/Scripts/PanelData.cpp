/*
 * Ties the keys "view" and "controllerType" in data to the private members that hold them.
 */
#include "packages/dravik/Runtime/Scripts/PanelData.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Dravik {

void PanelData::Describe(Engine::TypeDescription<PanelData>& type) {
    type.Field("view", &PanelData::view).Field("controllerType", &PanelData::controllerType);
}

} // namespace Kelmora::Dravik
