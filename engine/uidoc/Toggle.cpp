/*
 * Applies the toggle's own document attributes and leaves the others to BaseField.
 */
#include "engine/uidoc/Toggle.h"

namespace Engine::UIElements {

bool Toggle::SetAttribute(std::string_view name, std::string_view value) {
    // Only these exact texts count; "True" or "1" goes on to BaseField.
    if (name == "value" && (value == "true" || value == "false")) {
        SetValueWithoutNotify(value == "true");
        return true;
    }
    if (name == "text") {
        label_ = std::string(value);
        return true;
    }
    return BaseField<bool>::SetAttribute(name, value);
}

} // namespace Engine::UIElements
