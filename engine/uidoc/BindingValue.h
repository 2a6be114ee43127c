#pragma once

#include "engine/uidoc/DisplayStyle.h"

#include <string>
#include <variant>

namespace Engine::UIElements {

// A value that data binding moves between a source property and an element property. Enumerations
// travel as their int value.
using BindingValue = std::variant<bool, int, float, std::string, DisplayStyle>;

// "bool", "int", "float", "string", "DisplayStyle": the kind of a value, for messages.
const char* KindName(std::size_t index);

} // namespace Engine::UIElements
