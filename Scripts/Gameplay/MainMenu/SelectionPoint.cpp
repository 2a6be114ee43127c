/*
 * Switches a dot's highlight object on and off while the dot itself stays as it is; without a
 * highlight, switching does nothing.
 */
#include "Scripts/Gameplay/MainMenu/SelectionPoint.h"

#include "engine/assets/TypeDescription.h"

namespace Game::Gameplay::MainMenu {

void SelectionPoint::Describe(Engine::TypeDescription<SelectionPoint>& type) {
    type.Field("selectionPoint", &SelectionPoint::selectionPoint);
}

void SelectionPoint::SetActive(bool active) {
    if (Engine::GameObject* highlight = selectionPoint.Get())
        highlight->SetActive(active);
}

bool SelectionPoint::IsHighlighted() const {
    // Reads the highlight's own active flag, so a lit dot counts as highlighted even under an
    // inactive parent.
    const Engine::GameObject* highlight = selectionPoint.Get();
    return highlight != nullptr && highlight->activeSelf();
}

} // namespace Game::Gameplay::MainMenu
