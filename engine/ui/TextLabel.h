#pragma once

// Engine::UI::TextLabel: the interface's rich-text label. The text is kept as given, markup included
// ("<b>2</b>"); nothing lays it out. In asset files: "color", "text".

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::UI {

class TextLabel final : public Graphic {
public:
    TextLabel() = default;

    static void Describe(TypeDescription<TextLabel>& type);

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::TextLabel, "Engine.UI.TextLabel")
