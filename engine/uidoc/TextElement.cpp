/*
 * Keeps the element's text. Property writes and the document attribute both end in SetText, and
 * names not handled here go on to VisualElement.
 */
#include "engine/uidoc/TextElement.h"

namespace Engine::UIElements {

void TextElement::SetText(std::string text) {
    // An equal text returns before the notification, so writing the same value again stays silent.
    if (text == text_)
        return;
    text_ = std::move(text);
    NotifyPropertyChanged();
}

std::optional<BindingValue> TextElement::GetProperty(std::string_view path) const {
    if (path == "text")
        return BindingValue(text_);
    return VisualElement::GetProperty(path);
}

bool TextElement::SetPropertyWithoutNotify(std::string_view path, const BindingValue& value) {
    // A value that is no string is not converted: VisualElement gets it and answers false.
    if (path == "text" && std::holds_alternative<std::string>(value)) {
        SetText(std::get<std::string>(value));
        return true;
    }
    return VisualElement::SetPropertyWithoutNotify(path, value);
}

bool TextElement::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        SetText(std::string(value));
        return true;
    }
    return VisualElement::SetAttribute(name, value);
}

} // namespace Engine::UIElements
