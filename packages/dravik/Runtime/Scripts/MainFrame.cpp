/*
 * Keeps a list of panels with their views and drives their life: enabling the frame enables them,
 * each update ticks them while the frame is active, and disabling the frame disables them. Those
 * three loops walk a copy of the list, so a panel may add or remove panels from inside its own
 * hooks.
 */
#include "packages/dravik/Runtime/Scripts/MainFrame.h"

#include "engine/assets/TypeDescription.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/ScrollView.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

#include <algorithm>

namespace Kelmora::Dravik {

void MainFrame::Describe(Engine::TypeDescription<MainFrame>& type) {
    type.Base<ConsoleFrame>();
}

void MainFrame::Construct(IDravik* dravik) {
    console = dravik;
}

Engine::UIElements::VisualElement& MainFrame::Content() const {
    return ElementLookup::Require<Engine::UIElements::ScrollView>(Root(), "body").contentContainer();
}

bool MainFrame::HasPanel(const IPanelController& panel) const {
    // Compares addresses, so two controllers of the same type count as different panels.
    return std::any_of(panels.begin(), panels.end(), [&](const Entry& entry) { return entry.first.get() == &panel; });
}

void MainFrame::AddPanel(std::shared_ptr<IPanelController> panel,
                         std::shared_ptr<Engine::UIElements::VisualElement> view) {
    if (!panel || HasPanel(*panel))
        return;
    // Registered before Enable runs, so adding the same panel again from its own Enable is
    // ignored.
    panels.emplace_back(panel, view);
    Content().Add(view);
    panel->Enable();
}

void MainFrame::RemovePanel(const std::shared_ptr<IPanelController>& panel) {
    const auto found =
        std::find_if(panels.begin(), panels.end(), [&](const Entry& entry) { return entry.first == panel; });
    if (found == panels.end())
        return;
    // The copy keeps controller and view alive after the erase, when the list may have held the
    // last reference.
    const Entry entry = *found;
    if (entry.second)
        entry.second->RemoveFromHierarchy();
    // Erased before Disable, so a panel that asks to be removed again from there is no longer
    // found.
    panels.erase(found);
    entry.first->Disable();
}

void MainFrame::Initialize() {
    // Drops subscriptions from an earlier run, so one click does not close the console twice.
    closeButtons.clear();
    for (Engine::UIElements::Button* button : Root().Query<Engine::UIElements::Button>("close-button"))
        closeButtons.push_back(button->clicked().Subscribe([this] {
            if (console != nullptr)
                console->CloseConsole();
        }));
    // Panels added before this point were already enabled by AddPanel and are enabled again here,
    // so a panel's Enable must allow repeated calls.
    const std::vector<Entry> registered = panels;
    for (const Entry& entry : registered)
        entry.first->Enable();
}

void MainFrame::Dispose() {
    closeButtons.clear();
    const std::vector<Entry> registered = panels;
    for (const Entry& entry : registered)
        entry.first->Disable();
}

void MainFrame::Update() {
    // A hidden frame keeps its panels enabled but does not tick them.
    if (!IsActive())
        return;
    // With panels A and B, if A removes B during its Tick, B is disabled at once but still ticked
    // in this pass, because the copy holds it.
    const std::vector<Entry> registered = panels;
    for (const Entry& entry : registered)
        entry.first->Tick();
}

} // namespace Kelmora::Dravik
