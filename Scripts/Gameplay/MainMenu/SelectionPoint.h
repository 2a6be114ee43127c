#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Game::Gameplay::MainMenu {

// One dot of the main menu's skin row. Field "selectionPoint": the dot's highlight object.
class SelectionPoint : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<SelectionPoint>& type);

    // Shows or hides the highlight.
    void SetActive(bool active);
    bool IsHighlighted() const;

    void SetHighlight(Engine::GameObject* value) { selectionPoint = value; }

private:
    Engine::Ref<Engine::GameObject> selectionPoint;
};

} // namespace Game::Gameplay::MainMenu

ENGINE_TYPE_NAME(Game::Gameplay::MainMenu::SelectionPoint, "Game.Gameplay.MainMenu.SelectionPoint")
