#pragma once

#include "engine/core/Exceptions.h"
#include "engine/di/IFactory.h"
#include "engine/di/Interfaces.h"

#include <functional>
#include <utility>

namespace Engine::DI {

// A factory whose way of creating is set by the binding (BindFactory<TValue, TFactory>()): a new object
// through the container, a template instantiated and injected, a pooled item, or a method. The
// parameters reach the object as extra constructor (or Construct) arguments, matched by type. The
// first template argument is the product: std::shared_ptr<T>, or T* for a component.
//
//   class RequestBuilder {
//   public:
//       using Inject = DI::Inject<std::string, std::shared_ptr<INetworkClientSettings>>;
//       class Factory : public DI::PlaceholderFactory<std::shared_ptr<RequestBuilder>, std::string> {};
//       RequestBuilder(std::string endpoint, std::shared_ptr<INetworkClientSettings> settings);
//   };
//   Container().BindFactory<RequestBuilder, RequestBuilder::Factory>();
//   std::shared_ptr<RequestBuilder> builder = factory->Create("/status");
template <class TProduct, class... TParams>
class PlaceholderFactory : public IFactory<TProduct, TParams...> {
public:
    using Product = TProduct;
    using Parameters = Detail::TypeList<TParams...>;
    using Creator = std::function<Product(TParams...)>;

    // Throws InvalidOperationException for a factory not made by a BindFactory binding.
    Product Create(TParams... params) override {
        if (!creator_)
            throw InvalidOperationException("This factory was not bound with BindFactory.");
        return creator_(std::move(params)...);
    }

    // Container side.
    void SetCreator(Creator creator) { creator_ = std::move(creator); }

private:
    Creator creator_;
};

} // namespace Engine::DI
