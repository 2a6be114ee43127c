#pragma once

#include "engine/core/TypeName.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine::DI {

namespace Detail {

// The qualified C++ name the compiler prints for T ("Game::Foo"), for types that declare no dotted name.
std::string_view NameFromSignature(std::string_view signature);

template <class T>
std::string_view CompilerTypeName() {
    static const std::string name(NameFromSignature(__PRETTY_FUNCTION__));
    return name;
}

template <class T>
struct TypeKey {
    static constexpr char key = 0;
};

template <class T>
std::string_view DisplayName() {
    if constexpr (HasTypeName<T>)
        return FullTypeName<T>();
    else
        return CompilerTypeName<T>();
}

} // namespace Detail

// Identity of a type inside the container, plus the name it goes by in messages: the declared
// Engine::FullTypeName when there is one, else the C++ name. cv-qualifiers and references are ignored.
struct TypeId {
    const void* key = nullptr;
    std::string_view (*nameOf)() = nullptr;

    std::string_view Name() const { return nameOf != nullptr ? nameOf() : std::string_view("<none>"); }
    bool IsNull() const { return key == nullptr; }
    bool operator==(const TypeId& other) const { return key == other.key; }
};

template <class T>
TypeId TypeIdOf() {
    using Plain = std::remove_cvref_t<T>;
    return TypeId{&Detail::TypeKey<Plain>::key, &Detail::DisplayName<Plain>};
}

} // namespace Engine::DI

template <>
struct std::hash<Engine::DI::TypeId> {
    std::size_t operator()(const Engine::DI::TypeId& id) const { return std::hash<const void*>()(id.key); }
};
