/*
 * Parses with from_chars, which ignores the locale, and accepts a text only when it is consumed
 * whole.
 */
#include "engine/uidoc/AttributeValue.h"

#include <charconv>
#include <cmath>

namespace Engine::UIElements {

std::optional<float> AttributeValue::Float(std::string_view text) {
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5px" stops at "p" and is refused; "inf" parses but is not finite.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> AttributeValue::Int(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point, and an overflow sets `ec`; both give none.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace Engine::UIElements
