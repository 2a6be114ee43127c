/*
 * Looks the button up by name on each Enable and sets its state from the editor check, so the view
 * must already contain it.
 */
#include "packages/dravik/Runtime/Panels/Ads/AdsPanelController.h"

#include "engine/core/Application.h"
#include "engine/uidoc/Button.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

namespace Panels::Ads {

void AdsPanelController::Enable() {
    Kelmora::Dravik::ElementLookup::Require<Engine::UIElements::Button>(*view, "ads-debugger")
        .SetEnabled(!Engine::Application::isEditor());
}

} // namespace Panels::Ads
