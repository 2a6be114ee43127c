#pragma once

#include "engine/core/Component.h"
#include "engine/di/Fwd.h"
#include "engine/di/Inject.h"

#include <type_traits>

namespace Engine::DI {

// Where a class receives its dependencies:
//   plain class with `using Inject = DI::Inject<...>`: its constructor;
//   plain class without it: the default constructor, then `Construct(...)` when it has one (parameter
//     types deduced from its signature);
//   component: `Construct(...)`, with the types from its Inject alias or deduced from the signature.
// Deduction needs one, non-overloaded Construct; ids and optional entries need the alias.
struct NoConstruct {};

template <class T>
concept HasInjectAlias = requires {
    typename T::Inject;
};

template <class T>
concept HasConstructMember = requires {
    &T::Construct;
};

template <class T>
struct IsInjectList : std::false_type {};
template <class... D>
struct IsInjectList<Inject<D...>> : std::true_type {};

namespace Detail {

template <class A>
using DeducedEntry = std::conditional_t<std::is_same_v<std::remove_cvref_t<A>, DiContainer>, DiContainer&,
                                        std::remove_cvref_t<A>>;

template <class F>
struct MemberParameters;
template <class C, class R, class... A>
struct MemberParameters<R (C::*)(A...)> {
    using type = Inject<DeducedEntry<A>...>;
};
template <class C, class R, class... A>
struct MemberParameters<R (C::*)(A...) noexcept> {
    using type = Inject<DeducedEntry<A>...>;
};
template <class C, class R, class... A>
struct MemberParameters<R (C::*)(A...) const> {
    using type = Inject<DeducedEntry<A>...>;
};
template <class C, class R, class... A>
struct MemberParameters<R (C::*)(A...) const noexcept> {
    using type = Inject<DeducedEntry<A>...>;
};

template <class T>
auto ConstructorList() {
    if constexpr (HasInjectAlias<T> && !std::is_base_of_v<Component, T>) {
        static_assert(IsInjectList<typename T::Inject>::value, "the Inject alias must name DI::Inject<...>");
        return typename T::Inject{};
    } else {
        return Inject<>{};
    }
}

template <class T>
auto MethodList() {
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (HasInjectAlias<T>) {
            static_assert(IsInjectList<typename T::Inject>::value,
                          "the Inject alias must name DI::Inject<...>");
            return typename T::Inject{};
        } else if constexpr (HasConstructMember<T>) {
            return typename MemberParameters<decltype(&T::Construct)>::type{};
        } else {
            return NoConstruct{};
        }
    } else if constexpr (!HasInjectAlias<T> && HasConstructMember<T>) {
        return typename MemberParameters<decltype(&T::Construct)>::type{};
    } else {
        return NoConstruct{};
    }
}

} // namespace Detail

template <class T>
using ConstructorInjectList = decltype(Detail::ConstructorList<T>());
template <class T>
using MethodInjectList = decltype(Detail::MethodList<T>());

} // namespace Engine::DI
