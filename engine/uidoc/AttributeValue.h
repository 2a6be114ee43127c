#pragma once

#include <optional>
#include <string_view>

namespace Engine::UIElements {

// Parsing of document attribute texts (invariant culture: "." as the decimal point).
class AttributeValue {
public:
    // A finite number, or none.
    static std::optional<float> Float(std::string_view text);
    // A whole number in int's range, or none.
    static std::optional<int> Int(std::string_view text);
};

} // namespace Engine::UIElements
