#pragma once

#include "engine/core/TypeName.h"
#include "engine/uidoc/VisualElement.h"

#include <string>

namespace Engine::UIElements {

// An element showing a text (labels, buttons): bindable property "text"; document attribute "text".
class TextElement : public VisualElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    std::optional<BindingValue> GetProperty(std::string_view path) const override;
    bool SetPropertyWithoutNotify(std::string_view path, const BindingValue& value) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

private:
    std::string text_;
};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::TextElement, "Engine.UIElements.TextElement")
