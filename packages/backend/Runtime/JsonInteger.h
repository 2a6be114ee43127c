#pragma once

#include "engine/core/Exceptions.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace Kelmora::Backend {

// The JSON value as the integer type T, as the JSON library reads it (a fraction is cut off), except that a
// floating-point number outside T's range, which the library would convert with undefined behaviour, is a
// JsonException naming `member`.
template <class T>
T JsonInteger(const nlohmann::ordered_json& value, const char* member) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (value.is_number_float()) {
        const double whole = std::trunc(value.get<double>());
        // Both bounds are powers of two (or zero), so they are exact as doubles.
        const double low = static_cast<double>(std::numeric_limits<T>::min());
        const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!(whole >= low && whole < high))
            throw Engine::JsonException(std::string("The number of \"") + member + "\" is out of range.");
    }
    return value.get<T>();
}

} // namespace Kelmora::Backend
