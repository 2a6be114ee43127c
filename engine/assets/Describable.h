#pragma once

#include "engine/assets/Fwd.h"

namespace Engine {

// A type that describes its serialised fields, either with a public static member
//     static void Describe(Engine::TypeDescription<Foo>& type);
// or with a free function found next to the type (argument-dependent lookup), which a class befriends
// when the fields are private:
//     void Describe(Engine::TypeDescription<Foo>& type);
template <class T>
concept HasMemberDescribe = requires(TypeDescription<T>& type) {
    T::Describe(type);
};

template <class T>
concept HasFreeDescribe = requires(TypeDescription<T>& type) {
    Describe(type);
};

template <class T>
concept Describable = HasMemberDescribe<T> || HasFreeDescribe<T>;

} // namespace Engine
