/*
 * Translates, at compile time, the way a dependency is written in an Inject list into the contract
 * to look up, the identifier to look it up with and the type the parameter receives. One
 * specialization handles each wrapper or pointer form, and the primary template takes what is left
 * as a plain value. Id and Optional inherit the traits of what they wrap and replace only the
 * parts they change, so they can be nested in either order.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Fwd.h"
#include "engine/di/Id.h"
#include "engine/di/IdValue.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine::DI {

// The written type picks the form: Foo is Value, std::shared_ptr<Foo> is Shared, Foo* is
// Component, Ref<Foo> is ComponentRef and std::vector of one of these is List.
enum class DependencyForm { Value, Shared, Component, ComponentRef, List, Container, WeakContainer };

// How one Inject entry is looked up and what the parameter receives (`Delivered`).
template <class Dependency>
struct DependencyTraits {
    // The standard requires a complete class type for this test, so a class injected by value must
    // be defined, not just declared, at this point.
    static_assert(!std::is_abstract_v<Dependency>,
                  "inject an interface as std::shared_ptr<I> (plain object) or I* (component)");
    static_assert(!std::is_same_v<Dependency, DiContainer>,
                  "inject the container as DiContainer& or std::weak_ptr<DiContainer>");
    using Contract = Dependency;
    using Delivered = Dependency;
    static constexpr DependencyForm form = DependencyForm::Value;
    static constexpr bool optional = false;
    static IdValue Id() { return {}; }
};

template <class T>
struct DependencyTraits<std::shared_ptr<T>> {
    static_assert(!std::is_same_v<T, DiContainer>,
                  "a stored std::shared_ptr<DiContainer> keeps the container alive in a cycle; inject "
                  "std::weak_ptr<DiContainer>");
    using Contract = T;
    using Delivered = std::shared_ptr<T>;
    static constexpr DependencyForm form = DependencyForm::Shared;
    static constexpr bool optional = false;
    static IdValue Id() { return {}; }
};

template <class T>
struct DependencyTraits<T*> {
    using Contract = T;
    using Delivered = T*;
    static constexpr DependencyForm form = DependencyForm::Component;
    static constexpr bool optional = false;
    static IdValue Id() { return {}; }
};

template <class T>
struct DependencyTraits<Ref<T>> {
    using Contract = T;
    using Delivered = Ref<T>;
    static constexpr DependencyForm form = DependencyForm::ComponentRef;
    static constexpr bool optional = false;
    static IdValue Id() { return {}; }
};

// Lookup uses the element's contract and identifier, so std::vector<std::shared_ptr<IFoo>> looks
// up IFoo and delivers a vector of std::shared_ptr<IFoo>. An identifier goes on the element or
// around the whole list.
template <class Element>
struct DependencyTraits<std::vector<Element>> {
    using ElementTraits = DependencyTraits<Element>;
    static_assert(ElementTraits::form != DependencyForm::List &&
                      ElementTraits::form != DependencyForm::Container &&
                      ElementTraits::form != DependencyForm::WeakContainer && !ElementTraits::optional,
                  "a list holds plain objects, components or values");
    using Contract = typename ElementTraits::Contract;
    using Delivered = std::vector<typename ElementTraits::Delivered>;
    static constexpr DependencyForm form = DependencyForm::List;
    static constexpr bool optional = false;
    static IdValue Id() { return ElementTraits::Id(); }
};

template <>
struct DependencyTraits<DiContainer&> {
    using Contract = DiContainer;
    using Delivered = DiContainer&;
    static constexpr DependencyForm form = DependencyForm::Container;
    static constexpr bool optional = false;
    static IdValue Id() { return {}; }
};

// The form for an object that stores the container: it holds no ownership, so it closes no cycle
// with a container that owns the object.
template <>
struct DependencyTraits<std::weak_ptr<DiContainer>> {
    using Contract = DiContainer;
    using Delivered = std::weak_ptr<DiContainer>;
    static constexpr DependencyForm form = DependencyForm::WeakContainer;
    static constexpr bool optional = false;
    static IdValue Id() { return {}; }
};

// Hides the inherited Id() and leaves contract, form, delivered type and optional as they were.
template <class Dependency, auto Identifier>
struct DependencyTraits<Id<Dependency, Identifier>> : DependencyTraits<Dependency> {
    static IdValue Id() { return IdValue::Of(Identifier); }
};

// A value has no empty state, so Optional<int> delivers std::optional<int>. The pointer forms
// already have one, so Optional<Foo*> still delivers Foo*.
template <class Dependency>
struct DependencyTraits<Optional<Dependency>> : DependencyTraits<Dependency> {
    using Inner = DependencyTraits<Dependency>;
    static_assert(Inner::form != DependencyForm::List && Inner::form != DependencyForm::Container &&
                      Inner::form != DependencyForm::WeakContainer,
                  "lists and the container are never missing");
    using Delivered = std::conditional_t<Inner::form == DependencyForm::Value,
                                         std::optional<typename Inner::Delivered>, typename Inner::Delivered>;
    static constexpr bool optional = true;
};

// The types a class receives, in order, as a list of Delivered types (for matching extra arguments).
template <class InjectList>
struct DeliveredTypes;

// The primary template is only declared, so passing something other than an Inject list fails to
// compile.
template <class... Dependencies>
struct DeliveredTypes<Inject<Dependencies...>> {
    // The comma fold visits left to right: for Inject<Foo*, Optional<int>> it calls visit with
    // Foo* and then with std::optional<int>. An empty list makes no call.
    template <class F>
    static constexpr void ForEach(F&& visit) {
        (visit.template operator()<typename DependencyTraits<Dependencies>::Delivered>(), ...);
    }
};

} // namespace Engine::DI
