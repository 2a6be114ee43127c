#pragma once

// Names for an enum's values, so asset files may write "Normal" instead of 0 (numbers still load).
// Declared once, at global namespace scope, next to the enum:
//
//   ENGINE_ENUM_NAMES(Engine::AnimatorUpdateMode,
//                     {Engine::AnimatorUpdateMode::Normal, "Normal"},
//                     {Engine::AnimatorUpdateMode::UnscaledTime, "UnscaledTime"})
//
// An enum with names is written by name; one without is written as its number.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace Engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames {};

template <class E>
concept HasEnumNames = requires {
    std::size(EnumNames<E>::entries);
};

} // namespace Engine

#define ENGINE_ENUM_NAMES(Type, ...)                                                                         \
    template <>                                                                                              \
    struct Engine::EnumNames<Type> {                                                                         \
        static constexpr Engine::EnumEntry<Type> entries[] = {__VA_ARGS__};                                  \
    };
