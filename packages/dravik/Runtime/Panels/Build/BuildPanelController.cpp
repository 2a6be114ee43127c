#include "packages/dravik/Runtime/Panels/Build/BuildPanelController.h"

#include "engine/core/Format.h"
#include "engine/uidoc/Label.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

namespace Kelmora::Dravik::Panels::Build {

namespace {

// The console ships in release builds only.
constexpr bool releaseBuild = true;

} // namespace

void BuildPanelController::Enable() {
    ElementLookup::Require<Engine::UIElements::Label>(*view, "release-build").SetText(Engine::Format("{0}", releaseBuild));
}

} // namespace Kelmora::Dravik::Panels::Build
