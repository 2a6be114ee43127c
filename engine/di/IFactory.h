#pragma once

#include "engine/di/FactoryProduct.h"

namespace Engine::DI {

// Makes a product (std::shared_ptr<T>, or T* for a component) from run-time parameters. Code that
// creates objects takes an IFactory (or the concrete PlaceholderFactory subclass) so tests can hand it
// a fake.
template <class TProduct, class... TParams>
class IFactory {
public:
    using Product = TProduct;
    virtual ~IFactory() = default;
    virtual TProduct Create(TParams... params) = 0;
};

} // namespace Engine::DI
