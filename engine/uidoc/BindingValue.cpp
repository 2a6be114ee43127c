/*
 * Turns the index of a BindingValue alternative into a readable name, or "unknown" when out of
 * range.
 */
#include "engine/uidoc/BindingValue.h"

namespace Engine::UIElements {

const char* KindName(std::size_t index) {
    // The order must follow the variant's alternatives: index 2 gives "float".
    static const char* const names[] = {"bool", "int", "float", "string", "DisplayStyle"};
    return index < std::variant_size_v<BindingValue> ? names[index] : "unknown";
}

} // namespace Engine::UIElements
