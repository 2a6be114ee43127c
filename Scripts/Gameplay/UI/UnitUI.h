#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace Game::Gameplay::UI {

// The weight label over a free big unit. Fields "text" (the label) and "format" (one placeholder).
class UnitUI : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<UnitUI>& type);

    // Writes `format` with `level` in place of its placeholder. A label without a text does nothing;
    // a malformed format throws FormatException.
    void SetLevel(int level);

private:
    Engine::Ref<Engine::UI::TextLabel> text;
    std::string format = "{0}";
};

} // namespace Game::Gameplay::UI

ENGINE_TYPE_NAME(Game::Gameplay::UI::UnitUI, "Game.Gameplay.UI.UnitUI")
