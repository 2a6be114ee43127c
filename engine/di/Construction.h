// Part of the container: include "engine/di/DiContainer.h" (which includes this file in order).
// The guard comes after that include so the file is always read in the container's order.
#include "engine/di/DiContainer.h"

#ifndef ENGINE_DI_CONSTRUCTION_H
#define ENGINE_DI_CONSTRUCTION_H
// Building objects: handing resolved dependencies to constructors and Construct members. Internal to
// the container and its binders.

#include "engine/core/AwakeningScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/DependencyTraits.h"
#include "engine/di/ExtraArguments.h"
#include "engine/di/IInjectable.h"
#include "engine/di/InjectionException.h"
#include "engine/di/InjectionPoints.h"
#include "engine/di/Instance.h"
#include "engine/di/ResolveChain.h"
#include "engine/di/TypeId.h"

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Engine::DI {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// The type an instance given to BindInstance is bound as.
template <class T>
struct InstanceTarget {
    using type = T;
};
template <class T>
struct InstanceTarget<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
struct InstanceTarget<T*> {
    using type = T;
};
template <class T>
struct InstanceTarget<Ref<T>> {
    using type = T;
};

template <class T>
Object* AsEngineObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<Object*>(pointer);
    else
        return dynamic_cast<Object*>(pointer);
}

// An instance of concrete type C from what an instance or a method gave: std::shared_ptr<X>, X* or
// Ref<X> (components), or a value.
template <class C, class R>
Instance MakeInstance(R&& result) {
    using V = std::remove_cvref_t<R>;
    Instance instance;
    if constexpr (IsSharedPtr<V>::value) {
        std::shared_ptr<C> typed = std::forward<R>(result);
        instance.shared = std::move(typed);
    } else if constexpr (std::is_pointer_v<V> || IsRef<V>::value) {
        auto* pointer = [&] {
            if constexpr (IsRef<V>::value)
                return result.Get();
            else
                return result;
        }();
        if (pointer == nullptr)
            return instance;
        C* typed = pointer;
        Object* object = AsEngineObject(pointer);
        if (object == nullptr)
            throw InjectionException(
                "'" + std::string(TypeIdOf<C>().Name()) +
                "' was given as a pointer to something that is not an engine object; bind "
                "plain objects as std::shared_ptr.");
        instance.component = static_cast<void*>(typed);
        instance.object = object;
        instance.handle = object->Handle();
    } else {
        static_assert(std::is_constructible_v<C, R&&>, "the value does not make the bound type");
        instance.shared = std::make_shared<C>(std::forward<R>(result));
    }
    return instance;
}

template <class C, class K>
Instance CastInstance(const Instance& concrete) {
    Instance out = concrete;
    if (concrete.component != nullptr) {
        out.component = static_cast<void*>(static_cast<K*>(static_cast<C*>(concrete.component)));
    } else {
        std::shared_ptr<K> typed = std::static_pointer_cast<C>(concrete.shared);
        out.shared = std::move(typed);
    }
    return out;
}

template <class Traits>
typename Traits::Delivered Convert(const Instance& instance, const BindingId& id) {
    using K = typename Traits::Contract;
    if constexpr (Traits::form == DependencyForm::Shared) {
        DiContainer::RequirePlain(instance, id);
        return std::static_pointer_cast<K>(instance.shared);
    } else if constexpr (Traits::form == DependencyForm::Component) {
        DiContainer::RequireComponent(instance, id);
        return static_cast<K*>(instance.component);
    } else if constexpr (Traits::form == DependencyForm::ComponentRef) {
        static_assert(std::is_base_of_v<Object, K>,
                      "Ref<T> needs an engine object type; inject an interface as T*");
        DiContainer::RequireComponent(instance, id);
        return Ref<K>(static_cast<K*>(instance.component));
    } else {
        DiContainer::RequirePlain(instance, id);
        return typename Traits::Delivered(*static_cast<const K*>(instance.shared.get()));
    }
}

template <class Dependency>
Delivered<Dependency> DeliverWithId(DiContainer& container, const IdValue& id,
                                    ExtraArguments* arguments = nullptr) {
    using Traits = DependencyTraits<Dependency>;
    if constexpr (Traits::form == DependencyForm::Container) {
        (void)id;
        (void)arguments;
        return container;
    } else if constexpr (Traits::form == DependencyForm::WeakContainer) {
        (void)id;
        (void)arguments;
        return container.weak_from_this();
    } else {
        if (arguments != nullptr) {
            if (auto given = arguments->template Take<typename Traits::Delivered>())
                return std::move(*given);
        }
        const BindingId bindingId{TypeIdOf<typename Traits::Contract>(), id};
        if constexpr (Traits::form == DependencyForm::List) {
            typename Traits::Delivered list;
            for (const Instance& instance : container.ResolveAllInstances(bindingId, InjectSources::Any))
                list.push_back(Convert<typename Traits::ElementTraits>(instance, bindingId));
            return list;
        } else {
            Instance instance = container.ResolveInstance(bindingId, Traits::optional);
            if (instance.IsEmpty())
                return typename Traits::Delivered{};
            return Convert<Traits>(instance, bindingId);
        }
    }
}

template <class Dependency>
Delivered<Dependency> Deliver(DiContainer& container, ExtraArguments* arguments) {
    return DeliverWithId<Dependency>(container, DependencyTraits<Dependency>::Id(), arguments);
}

template <class T>
class Construction {
public:
    static std::shared_ptr<T> New(DiContainer& container, ExtraArguments* arguments) {
        static_assert(!std::is_abstract_v<T>,
                      "an abstract type cannot be made with new; bind it To<Concrete>()");
        static_assert(
            !std::is_base_of_v<Object, T>,
            "engine objects are not made with new: bind components FromNewComponentOnNewGameObject, "
            "FromComponentInHierarchy or FromInstance");
        std::shared_ptr<T> object = NewWith(container, arguments, ConstructorInjectList<T>{});
        InjectMethod(*object, container, arguments);
        return object;
    }

    // Calls Construct when T has one (for components through IInjectable, so it happens once).
    static void InjectMethod(T& object, DiContainer& container, ExtraArguments* arguments) {
        if constexpr (std::is_base_of_v<IInjectable, T>) {
            object.InjectDependencies(container, arguments);
        } else {
            CallMethod(object, container, arguments);
        }
    }

    static void CallMethod(T& object, DiContainer& container, ExtraArguments* arguments) {
        using List = MethodInjectList<T>;
        if constexpr (!std::is_same_v<List, NoConstruct>)
            CallWith(object, container, arguments, List{});
        else {
            (void)object;
            (void)container;
            (void)arguments;
        }
    }

    // Adds T to `gameObject` and injects it before its Awake.
    static T* AddComponent(DiContainer& container, GameObject& gameObject, ExtraArguments* arguments) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        AwakeningScope building;
        ResolveChain::Frame frame(&building, TypeIdOf<T>());
        T* component = gameObject.AddComponent<T>();
        InjectMethod(*component, container, arguments);
        if (arguments != nullptr)
            arguments->ThrowIfAnyUnused(TypeIdOf<T>().Name());
        return component;
    }

    static T* AddComponentOnNewGameObject(DiContainer& container, std::string name, Transform* parent,
                                          ExtraArguments* arguments) {
        AwakeningScope building;
        GameObject* object =
            CreateObject(container, name.empty() ? std::string(ShortName()) : std::move(name));
        if (parent != nullptr)
            object->transform().SetParent(parent, false);
        return AddComponent(container, *object, arguments);
    }

private:
    template <class... D>
    static std::shared_ptr<T> NewWith(DiContainer& container, ExtraArguments* arguments, Inject<D...>) {
        (void)container;
        (void)arguments;
        // Braced initialisation resolves the dependencies left to right.
        std::tuple<Delivered<D>...> values{Deliver<D>(container, arguments)...};
        return std::apply(
            [](auto&&... value) { return std::make_shared<T>(std::forward<decltype(value)>(value)...); },
            std::move(values));
    }

    template <class... D>
    static void CallWith(T& object, DiContainer& container, ExtraArguments* arguments, Inject<D...>) {
        (void)container;
        (void)arguments;
        std::tuple<Delivered<D>...> values{Deliver<D>(container, arguments)...};
        std::apply([&object](auto&&... value) { object.Construct(std::forward<decltype(value)>(value)...); },
                   std::move(values));
    }

    static std::string_view ShortName() {
        std::string_view name = ShortTypeName(TypeIdOf<T>().Name());
        std::size_t colon = name.rfind(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }

    static GameObject* CreateObject(DiContainer& container, std::string name);
};

GameObject* CreateContextObject(DiContainer& container, std::string name);

template <class T>
GameObject* Construction<T>::CreateObject(DiContainer& container, std::string name) {
    return CreateContextObject(container, std::move(name));
}

// Whether some parameter of Target takes an argument of type A.
template <class Target, class A>
constexpr bool ArgumentFits() {
    bool fits = false;
    auto check = [&fits]<class P>() {
        if constexpr (!std::is_reference_v<P> && (std::is_same_v<P, A> || std::is_convertible_v<const A&, P>))
            fits = true;
    };
    DeliveredTypes<ConstructorInjectList<Target>>::ForEach(check);
    using Method = MethodInjectList<Target>;
    if constexpr (!std::is_same_v<Method, NoConstruct>)
        DeliveredTypes<Method>::ForEach(check);
    return fits;
}

// One WithArguments value, prepared to convert to every parameter type of Target it converts to.
template <class Target, class A>
ExtraArguments::Argument MakeArgument(A value) {
    static_assert(ArgumentFits<Target, A>(),
                  "no constructor or Construct parameter of the type takes this argument");
    ExtraArguments::Argument argument;
    argument.type = TypeIdOf<A>();
    argument.value = std::make_shared<const A>(std::move(value));
    auto addConversion = [&argument]<class P>() {
        if constexpr (!std::is_reference_v<P> && !std::is_same_v<P, A> && std::is_copy_constructible_v<P> &&
                      std::is_convertible_v<const A&, P>) {
            argument.conversions.push_back(
                {TypeIdOf<P>(), [](const void* raw) -> std::shared_ptr<const void> {
                     return std::make_shared<const P>(*static_cast<const A*>(raw));
                 }});
        }
    };
    DeliveredTypes<ConstructorInjectList<Target>>::ForEach(addConversion);
    using Method = MethodInjectList<Target>;
    if constexpr (!std::is_same_v<Method, NoConstruct>)
        DeliveredTypes<Method>::ForEach(addConversion);
    return argument;
}

} // namespace Engine::DI

#endif
