#pragma once

// Engine::FormatArg: one argument of a composite format ("{0}"), already turned into the value C# would
// format: bool, a 64-bit integer, float, double or text. It is what log handlers receive, so they can
// format, store or forward a line without knowing the caller's types.
//
// Accepted sources:
//   bool; every integer type (int8_t/uint8_t count as numbers); char (one character of text);
//   float, double (long double is stored as double); const char*, std::string, std::string_view,
//   character arrays; std::nullptr_t and a null const char* (empty text);
//   enums: the text of a ToString(e) overload found by argument-dependent lookup, else the number;
//   any type with a member ToString() returning text.
// Anything else does not compile.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine {

class FormatArg;

namespace FormatArgDetail {

// Stops unqualified lookup here so only argument-dependent lookup finds a ToString(enum) overload.
void ToString() = delete;

template <class T>
concept HasAdlToString = requires(const T& value) {
    requires std::constructible_from<std::string, decltype(ToString(value))>;
};

template <class T>
std::string AdlToString(const T& value) {
    return std::string(ToString(value));
}

template <class T>
concept HasMemberToString = requires(const T& value) {
    requires std::constructible_from<std::string, decltype(value.ToString())>;
};

template <class T>
inline constexpr bool IsCharPointer =
    std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>;

template <class T>
concept CharPointer = IsCharPointer<T>;

template <class T>
concept Source =
    !std::is_same_v<std::remove_cvref_t<T>, FormatArg> &&
    (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::nullptr_t> || CharPointer<T> ||
     std::is_convertible_v<const T&, std::string_view> || HasMemberToString<T>);

} // namespace FormatArgDetail

class FormatArg {
public:
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, float, std::string>;

    // An empty value: formats as "".
    FormatArg() = default;
    FormatArg(std::string&& text) : value(std::move(text)) {}

    template <FormatArgDetail::Source T>
    FormatArg(const T& source) : value(Convert(source)), integerBytes(IntegerBytesOf<T>()) {}

    const Storage& Value() const noexcept { return value; }
    bool IsNull() const noexcept { return std::holds_alternative<std::monostate>(value); }
    // The size of the integer the value came from (8 for anything else), so "{0:X}" of a negative
    // value prints the two's complement of its own width, as C# does.
    unsigned IntegerBytes() const noexcept { return integerBytes; }

    // The text with no format string, as C#'s ToString() with the invariant culture gives it
    // ("True", "-12", "0.1", "1E-05", "NaN").
    std::string ToString() const;

private:
    template <class T>
    static Storage Convert(const T& source);
    template <class T>
    static constexpr unsigned IntegerBytesOf() {
        if constexpr (std::is_enum_v<T>) {
            return sizeof(std::underlying_type_t<T>);
        } else if constexpr (std::is_integral_v<T>) {
            return sizeof(T);
        } else {
            return 8;
        }
    }

    Storage value;
    unsigned integerBytes = 8;
};

template <class T>
FormatArg::Storage FormatArg::Convert(const T& source) {
    using namespace FormatArgDetail;
    if constexpr (std::is_same_v<T, bool>) {
        return source;
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, source);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return static_cast<std::int64_t>(source);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::uint64_t>(source);
    } else if constexpr (std::is_same_v<T, float>) {
        return source;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(source);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return std::monostate{};
    } else if constexpr (std::is_array_v<T> && CharPointer<std::decay_t<T>>) {
        return std::string(source); // a string literal is never null
    } else if constexpr (CharPointer<T>) {
        if (source == nullptr) {
            return std::monostate{};
        }
        return std::string(source);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(source));
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (HasAdlToString<T>) {
            return AdlToString(source);
        } else {
            return Convert(static_cast<std::underlying_type_t<T>>(source));
        }
    } else {
        return std::string(source.ToString());
    }
}

} // namespace Engine
