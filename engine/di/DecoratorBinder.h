// Part of the container: include "engine/di/DiContainer.h" (which includes this file in order).
// The guard comes after that include so the file is always read in the container's order.
#include "engine/di/DiContainer.h"

#ifndef ENGINE_DI_DECORATORBINDER_H
#define ENGINE_DI_DECORATORBINDER_H
#include "engine/di/Construction.h"

#include <memory>
#include <type_traits>

namespace Engine::DI {

// Decorate<IFoo>().With<LoggingFoo>(): resolving IFoo from a binding of this container gives the
// decorator, which receives the decorated object as its std::shared_ptr<IFoo> parameter. Decorators
// wrap in the order added: the first added is the innermost, the last the outermost. They apply to
// this container's bindings of the contract, added before or after the binding, and are cached with
// the binding (a transient binding gets a new chain each time).
template <class TContract>
class DecoratorBinder {
public:
    explicit DecoratorBinder(DiContainer& container) : container_(&container) {}

    template <class TDecorator>
    DecoratorBinder With() {
        static_assert(std::is_convertible_v<TDecorator*, TContract*>,
                      "a decorator implements the contract it decorates");
        static_assert(ArgumentFits<TDecorator, std::shared_ptr<TContract>>(),
                      "a decorator takes the decorated object as a std::shared_ptr<Contract> parameter");
        container_->AddDecorator(TypeIdOf<TContract>(), &Wrap<TDecorator>);
        return *this;
    }

private:
    template <class TDecorator>
    static Instance Wrap(DiContainer& owner, const Instance& inner) {
        DiContainer::RequirePlain(inner, BindingId{TypeIdOf<TContract>(), {}});
        ExtraArguments arguments;
        arguments.Add(MakeArgument<TDecorator>(std::static_pointer_cast<TContract>(inner.shared)));
        ResolveChain::Frame frame(&arguments, TypeIdOf<TDecorator>());
        std::shared_ptr<TDecorator> decorator = Construction<TDecorator>::New(owner, &arguments);
        arguments.ThrowIfAnyUnused(TypeIdOf<TDecorator>().Name());
        Instance outer;
        outer.shared = std::shared_ptr<TContract>(std::move(decorator));
        outer.stamp = DiContainer::NextStamp();
        return outer;
    }

    DiContainer* container_;
};

} // namespace Engine::DI

#endif
