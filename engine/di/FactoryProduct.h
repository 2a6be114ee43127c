#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <type_traits>

namespace Engine::DI {

// What a factory or pool hands out for T: the component itself for a component type (owned by its
// game object), a std::shared_ptr for anything else.
template <class T>
using FactoryProduct = std::conditional_t<std::is_base_of_v<Component, T>, T*, std::shared_ptr<T>>;

// The object type of a product (std::shared_ptr<T> or T*). Factories and pools name their product
// rather than the object type so they can be declared inside the object's own class, where it is
// still incomplete.
template <class TProduct>
struct ProductTraits {
    static_assert(sizeof(TProduct) == 0,
                  "a product is std::shared_ptr<T> (plain objects) or T* (components)");
};
template <class T>
struct ProductTraits<std::shared_ptr<T>> {
    using Value = T;
    static T* Pointer(const std::shared_ptr<T>& product) { return product.get(); }
};
template <class T>
struct ProductTraits<T*> {
    using Value = T;
    static T* Pointer(T* product) { return product; }
};

template <class TProduct>
using ProductValue = typename ProductTraits<TProduct>::Value;

} // namespace Engine::DI
