/*
 * Builds a label's text by filling a format string with the given strings.
 */
#include "Scripts/UI/FormattedText.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Format.h"

namespace Game::UI {

void FormattedText::Describe(Engine::TypeDescription<FormattedText>& type) {
    type.Field("label", &FormattedText::label).Field("format", &FormattedText::format);
}

void FormattedText::SetText(const std::vector<std::string>& texts) {
    std::vector<Engine::FormatArg> args(texts.begin(), texts.end());
    // Formatting comes before the label check, so a malformed format throws even when no label is
    // set.
    const std::string text = Engine::FormatArgs(format, args);
    if (Engine::UI::TextLabel* target = label.Get())
        target->SetText(text);
}

} // namespace Game::UI
