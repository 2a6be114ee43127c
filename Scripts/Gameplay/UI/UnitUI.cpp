/*
 * Binds the label's asset fields and formats a level into its text.
 */
#include "Scripts/Gameplay/UI/UnitUI.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Format.h"

namespace Game::Gameplay::UI {

void UnitUI::Describe(Engine::TypeDescription<UnitUI>& type) {
    type.Field("text", &UnitUI::text).Field("format", &UnitUI::format);
}

// With the format "x{0}", level 5 shows as "x5".
void UnitUI::SetLevel(int level) {
    if (Engine::UI::TextLabel* label = text.Get())
        label->SetText(Engine::Format(format, level));
}

} // namespace Game::Gameplay::UI
