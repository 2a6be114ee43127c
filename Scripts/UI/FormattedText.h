#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/TextLabel.h"

#include <string>
#include <vector>

namespace Game::UI {

// Fills a label from a format with placeholders {0}, {1}, ... Fields "label" and "format".
class FormattedText : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<FormattedText>& type);

    // The label's text becomes `format` with the texts in place of its placeholders, in order. A label
    // left unset changes nothing; a malformed format, or one naming more texts than given, throws
    // FormatException.
    void SetText(const std::vector<std::string>& texts);
    template <class... Texts>
    void SetText(const Texts&... texts) {
        SetText(std::vector<std::string>{std::string(texts)...});
    }

    Engine::UI::TextLabel* Label() const { return label.Get(); }
    const std::string& Format() const { return format; }

    // Editor values, for labels built in code.
    void SetLabel(Engine::UI::TextLabel* value) { label = value; }
    void SetFormat(std::string value) { format = std::move(value); }

private:
    Engine::Ref<Engine::UI::TextLabel> label;
    std::string format = "{0}";
};

} // namespace Game::UI

ENGINE_TYPE_NAME(Game::UI::FormattedText, "Game.UI.FormattedText")
