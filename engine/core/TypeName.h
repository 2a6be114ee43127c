#pragma once

// Engine::TypeName<T>() and Engine::FullTypeName<T>(): the names a type goes by in messages and in the
// asset registry, in .NET dotted form. A type declares its full name once, at global namespace scope,
// next to its definition:
//
//   ENGINE_TYPE_NAME(Kelmora::Common::Lockable::DoorKeeper, "Kelmora.Common.Lockable.DoorKeeper")
//
//   Engine::FullTypeName<DoorKeeper>()  -> "Kelmora.Common.Lockable.DoorKeeper"
//   Engine::TypeName<DoorKeeper>()      -> "DoorKeeper"  (the text after the last '.')
//
// The macro specialises Engine::TypeNameTrait<T>, which holds `static constexpr std::string_view
// FullName`. A class template names its instances with a partial specialisation written by hand:
//
//   template <class T>
//   struct Engine::TypeNameTrait<Kelmora::Storage::PersistentStorage<T>> {
//       static constexpr std::string_view FullName = "Kelmora.Storage.PersistentStorage";
//   };
//
// A type given to the macro must not contain a top-level comma (use an alias). A type with no declared
// name fails to compile; names never come from RTTI. const, volatile and references are ignored.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

template <class T>
struct TypeNameTrait {};

template <class T>
concept HasTypeName = requires {
    { TypeNameTrait<std::remove_cvref_t<T>>::FullName } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr std::string_view FullTypeName() {
    static_assert(HasTypeName<T>, "Engine::TypeName: this type has no declared name. Add "
                                  "ENGINE_TYPE_NAME(Type, \"Namespace.Type\") at global namespace scope "
                                  "(engine/core/TypeName.h).");
    return std::string_view(TypeNameTrait<std::remove_cvref_t<T>>::FullName);
}

// The part after the last '.' outside any generic argument list ("[...]" or "<...>").
constexpr std::string_view ShortTypeName(std::string_view fullName) {
    std::size_t end = fullName.find_first_of("[<");
    std::string_view head = fullName.substr(0, end);
    std::size_t dot = head.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

template <class T>
constexpr std::string_view TypeName() {
    return ShortTypeName(FullTypeName<T>());
}

} // namespace Engine

#define ENGINE_TYPE_NAME(Type, FullNameText)                                                                 \
    template <>                                                                                              \
    struct Engine::TypeNameTrait<Type> {                                                                     \
        static constexpr std::string_view FullName = FullNameText;                                           \
    };

ENGINE_TYPE_NAME(bool, "System.Boolean")
ENGINE_TYPE_NAME(char, "System.Char")
ENGINE_TYPE_NAME(signed char, "System.SByte")
ENGINE_TYPE_NAME(unsigned char, "System.Byte")
ENGINE_TYPE_NAME(short, "System.Int16")
ENGINE_TYPE_NAME(unsigned short, "System.UInt16")
ENGINE_TYPE_NAME(int, "System.Int32")
ENGINE_TYPE_NAME(unsigned int, "System.UInt32")
ENGINE_TYPE_NAME(long, sizeof(long) == 8 ? "System.Int64" : "System.Int32")
ENGINE_TYPE_NAME(unsigned long, sizeof(long) == 8 ? "System.UInt64" : "System.UInt32")
ENGINE_TYPE_NAME(long long, "System.Int64")
ENGINE_TYPE_NAME(unsigned long long, "System.UInt64")
ENGINE_TYPE_NAME(float, "System.Single")
ENGINE_TYPE_NAME(double, "System.Double")
ENGINE_TYPE_NAME(std::string, "System.String")
ENGINE_TYPE_NAME(void, "System.Void")
