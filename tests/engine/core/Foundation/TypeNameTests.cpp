/*
 * Checks how C++ types get .NET-style names at compile time. A type receives a full name through
 * ENGINE_TYPE_NAME or through a specialisation of TypeNameTrait, and the short name is cut from
 * that full name. The declarations below must precede the tests, which instantiate the name
 * templates with these types.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Kelmora::Common::Lockable {
class DoorKeeper {};
} // namespace Kelmora::Common::Lockable

namespace TypeNameTestTypes {
template <class T>
class Box {};
// Deliberately gets no name, so that HasTypeName has a false case.
struct Undeclared {};
} // namespace TypeNameTestTypes

ENGINE_TYPE_NAME(Kelmora::Common::Lockable::DoorKeeper, "Kelmora.Common.Lockable.DoorKeeper")

template <class T>
struct Engine::TypeNameTrait<TypeNameTestTypes::Box<T>> {
    // The text does not depend on T, so Box<int> and Box<float> share one name.
    static constexpr std::string_view FullName = "Tests.Box`1";
};

TEST(TypeName, DeclaredTypeHasFullAndShortName) {
    using Kelmora::Common::Lockable::DoorKeeper;
    EXPECT_EQ(Engine::FullTypeName<DoorKeeper>(), "Kelmora.Common.Lockable.DoorKeeper");
    EXPECT_EQ(Engine::TypeName<DoorKeeper>(), "DoorKeeper");
    // Const and reference qualifiers do not affect the lookup.
    EXPECT_EQ(Engine::TypeName<const DoorKeeper&>(), "DoorKeeper");
    static_assert(Engine::TypeName<DoorKeeper>() == "DoorKeeper", "usable at compile time");
}

TEST(TypeName, PartialSpecialisationNamesEveryInstance) {
    EXPECT_EQ(Engine::TypeName<TypeNameTestTypes::Box<int>>(), "Box`1");
    EXPECT_EQ(Engine::FullTypeName<TypeNameTestTypes::Box<float>>(), "Tests.Box`1");
}

TEST(TypeName, BuiltInsUseTheSystemNames) {
    EXPECT_EQ(Engine::TypeName<int>(), "Int32");
    EXPECT_EQ(Engine::FullTypeName<int>(), "System.Int32");
    EXPECT_EQ(Engine::TypeName<float>(), "Single");
    EXPECT_EQ(Engine::TypeName<double>(), "Double");
    EXPECT_EQ(Engine::TypeName<bool>(), "Boolean");
    EXPECT_EQ(Engine::FullTypeName<std::string>(), "System.String");
    EXPECT_EQ(Engine::TypeName<std::int64_t>(), "Int64");
    // int64_t may be long on some platforms, which makes long long a distinct type that needs the
    // same name.
    EXPECT_EQ(Engine::TypeName<long long>(), "Int64");
    EXPECT_EQ(Engine::TypeName<std::uint32_t>(), "UInt32");
    EXPECT_EQ(Engine::TypeName<std::uint8_t>(), "Byte");
}

TEST(TypeName, ShortNameIgnoresDotsInsideGenericArguments) {
    // The cut is at the last dot before the bracket; taking the last dot of the whole text would
    // leave "Int32]".
    EXPECT_EQ(Engine::ShortTypeName("A.B.List`1[System.Int32]"), "List`1[System.Int32]");
    EXPECT_EQ(Engine::ShortTypeName("Plain"), "Plain");
}

TEST(TypeName, UndeclaredTypeHasNoName) {
    EXPECT_FALSE(Engine::HasTypeName<TypeNameTestTypes::Undeclared>);
    EXPECT_TRUE(Engine::HasTypeName<Kelmora::Common::Lockable::DoorKeeper>);
}
