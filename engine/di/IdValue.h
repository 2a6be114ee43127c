#pragma once

#include "engine/di/TypeId.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine::DI {

namespace Detail {

// "Session" for an enum with an ADL-visible ToString(Enum), else empty. Outside IdValue so that
// IdValue::ToString does not hide the enum's own function.
template <class E>
std::string EnumValueName(E value) {
    if constexpr (requires {
                      { ToString(value) } -> std::convertible_to<std::string>;
                  })
        return std::string(ToString(value));
    else
        return {};
}

} // namespace Detail

// The optional identifier of a binding: an enum value or an integer (`CancellationTokenIds::Session`).
// Ids of different enum types never match, nor does an enum value match the same plain integer.
// In messages an id reads "CancellationTokenIds.Session" when the enum has an ADL-visible
// `std::string ToString(Enum)`, else "CancellationTokenIds(0)".
class IdValue {
public:
    IdValue() = default;

    template <class E>
    requires(std::is_enum_v<E> || std::is_integral_v<E>) static IdValue Of(E value);

    bool HasValue() const { return !type_.IsNull(); }
    const std::string& ToString() const { return text_; }

    bool operator==(const IdValue& other) const { return type_ == other.type_ && value_ == other.value_; }
    std::size_t Hash() const { return std::hash<TypeId>()(type_) ^ std::hash<std::int64_t>()(value_); }

private:
    TypeId type_;
    std::int64_t value_ = 0;
    std::string text_;
};

template <class E>
requires(std::is_enum_v<E> || std::is_integral_v<E>) IdValue IdValue::Of(E value) {
    IdValue id;
    id.type_ = TypeIdOf<E>();
    if constexpr (std::is_enum_v<E>) {
        id.value_ = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
        std::string shortName(ShortTypeName(id.type_.Name()));
        if (std::size_t colon = shortName.rfind(':'); colon != std::string::npos)
            shortName = shortName.substr(colon + 1);
        const std::string valueName = Detail::EnumValueName(value);
        id.text_ = valueName.empty() ? shortName + "(" + std::to_string(id.value_) + ")"
                                     : shortName + "." + valueName;
    } else {
        id.value_ = static_cast<std::int64_t>(value);
        id.text_ = std::to_string(id.value_);
    }
    return id;
}

} // namespace Engine::DI
