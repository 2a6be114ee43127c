/*
 * Turns the list of panel data into live controllers and hands each with its view to the console.
 * Initialize fills panelControllers and Dispose walks the same list to take them out again, so
 * that list is the record of what there is to remove.
 */
#include "packages/dravik/Runtime/Scripts/PanelsContext.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/dravik/Runtime/Scripts/PanelControllerTypes.h"

namespace Kelmora::Dravik {

PanelsContext::PanelsContext(std::vector<std::shared_ptr<PanelData>> panels,
                             std::weak_ptr<Engine::DI::DiContainer> instantiator, Dravik* console)
    : panels(std::move(panels)), instantiator(std::move(instantiator)), console(console) {}

void PanelsContext::Initialize() {
    // The lock holds the container alive for the whole loop, since each controller is built from
    // it.
    const std::shared_ptr<Engine::DI::DiContainer> container = instantiator.lock();
    if (!container)
        throw Engine::ObjectDisposedException("DiContainer");
    for (const std::shared_ptr<PanelData>& panel : panels) {
        if (!panel || !panel->View())
            throw Engine::InvalidOperationException("A console panel has no document template (field \"view\").");
        std::shared_ptr<Engine::UIElements::VisualElement> view = panel->View()->Instantiate();
        std::shared_ptr<IPanelController> controller =
            PanelControllerTypes::Create(panel->ControllerType(), *container, view);
        // Recorded before AddPanel, so that Dispose also removes a controller whose AddPanel
        // threw.
        panelControllers.push_back(controller);
        // With the console gone the controller is still built and kept, but added nowhere.
        if (Dravik* dravik = console.Get())
            dravik->AddPanel(controller, view);
    }
}

void PanelsContext::Dispose() {
    Dravik* dravik = console.Get();
    for (const std::shared_ptr<IPanelController>& controller : panelControllers)
        if (dravik != nullptr)
            dravik->RemovePanel(controller);
    // Emptied so that a second Dispose removes nothing.
    panelControllers.clear();
}

} // namespace Kelmora::Dravik
