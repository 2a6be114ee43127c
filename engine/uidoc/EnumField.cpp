/*
 * Restricts an int field to the indexes of a name list and looks up the shown name.
 */
#include "engine/uidoc/EnumField.h"

namespace Engine::UIElements {

void EnumField::Init(std::vector<std::string> names, int value) {
    // Names are stored before the value because Normalize checks against them.
    names_ = std::move(names);
    SetValueWithoutNotify(value);
}

int EnumField::Normalize(int value) const {
    // Returning the current value is how a refusal works: with three names, 3 or -1 leaves the
    // field as it was.
    if (value < 0 || static_cast<std::size_t>(value) >= names_.size())
        return this->value();
    return value;
}

std::string EnumField::text() const {
    const int shown = value();
    // The kept value can lie outside the names, for instance while the list is empty, and then the
    // text is empty.
    if (shown < 0 || static_cast<std::size_t>(shown) >= names_.size())
        return {};
    return names_[static_cast<std::size_t>(shown)];
}

} // namespace Engine::UIElements
