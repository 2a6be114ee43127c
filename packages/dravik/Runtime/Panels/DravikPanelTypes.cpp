/*
 * Lists the panel controllers the console can use, one registration call per class, so a further
 * controller needs both its include and a line here.
 */
#include "packages/dravik/Runtime/Panels/DravikPanelTypes.h"

#include "packages/dravik/Runtime/Panels/Ads/AdsPanelController.h"
#include "packages/dravik/Runtime/Panels/Backend/BackendPanelController.h"
#include "packages/dravik/Runtime/Panels/Build/BuildPanelController.h"
#include "packages/dravik/Runtime/Panels/Diagnostics/DiagnosticsPanelController.h"
#include "packages/dravik/Runtime/Panels/General/GeneralPanelController.h"
#include "packages/dravik/Runtime/Panels/Storage/StoragePanelController.h"
#include "packages/dravik/Runtime/Scripts/PanelControllerTypes.h"

namespace Kelmora::Dravik::Panels {

void DravikPanelTypes::Register() {
    // Storage, like the four namespaces after it, is looked up from within
    // Kelmora::Dravik::Panels.
    PanelControllerTypes::Register<Storage::StoragePanelController>();
    PanelControllerTypes::Register<General::GeneralPanelController>();
    PanelControllerTypes::Register<Diagnostics::DiagnosticsPanelController>();
    PanelControllerTypes::Register<Build::BuildPanelController>();
    PanelControllerTypes::Register<Backend::BackendPanelController>();
    // The leading colons are required: this controller lives in a global Panels namespace, and a
    // plain Panels would find the enclosing one.
    PanelControllerTypes::Register<::Panels::Ads::AdsPanelController>();
}

} // namespace Kelmora::Dravik::Panels
