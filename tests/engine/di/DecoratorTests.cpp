/*
 * Checks how decorators wrap what a binding returns. Exclaim and Brackets each hold an inner
 * greeter and add text around its result, so the final string shows which decorators ran and in
 * what order. The tests vary the order of Bind and Decorate, the lifetime of the binding and the
 * container that owns the decorator.
 */
#include "engine/di/DiContainer.h"
#include "tests/engine/di/DiTestTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Engine::DI;
using DiTests::Greeter;
using DiTests::IGreeter;

namespace {

class Exclaim : public IGreeter {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IGreeter>>;
    explicit Exclaim(std::shared_ptr<IGreeter> inner) : inner(std::move(inner)) {}
    std::string Greet() const override { return inner->Greet() + "!"; }

private:
    std::shared_ptr<IGreeter> inner;
};

// The opening text comes from the container while the closing bracket is fixed, so the output also
// proves that a decorator's other dependencies were resolved.
class Brackets : public IGreeter {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IGreeter>, std::string>;
    Brackets(std::shared_ptr<IGreeter> inner, std::string open)
        : inner(std::move(inner)), open(std::move(open)) {}
    std::string Greet() const override { return open + inner->Greet() + "]"; }

private:
    std::shared_ptr<IGreeter> inner;
    std::string open;
};

} // namespace

TEST(Decorators, TheFirstAddedIsInnermostAndTheirOwnDependenciesResolve) {
    auto container = DiContainer::Create();
    container->Bind<std::string>().FromInstance(std::string("["));
    container->Bind<IGreeter>().To<Greeter>().AsSingle();
    container->Decorate<IGreeter>().With<Exclaim>();
    // Added second, so it wraps Exclaim: "hello" becomes "hello!" and then "[hello!]".
    container->Decorate<IGreeter>().With<Brackets>();
    auto greeter = container->Resolve<std::shared_ptr<IGreeter>>();
    EXPECT_EQ(greeter->Greet(), "[hello!]");
    EXPECT_EQ(container->Resolve<std::shared_ptr<IGreeter>>(), greeter) << "a single binding keeps one chain";
}

TEST(Decorators, ApplyToABindingMadeAfterThemAndToTransientsAnew) {
    auto container = DiContainer::Create();
    container->Bind<std::string>().FromInstance(std::string("<"));
    // Here Brackets is innermost: "hello" becomes "<hello]" and then "<hello]!". The decorators
    // are registered before the binding exists.
    container->Decorate<IGreeter>().With<Brackets>().With<Exclaim>();
    container->Bind<IGreeter>().To<Greeter>().AsTransient();
    auto first = container->Resolve<std::shared_ptr<IGreeter>>();
    EXPECT_EQ(first->Greet(), "<hello]!");
    EXPECT_NE(container->Resolve<std::shared_ptr<IGreeter>>(), first);
}

TEST(Decorators, DecorateOnlyTheBindingsOfTheirOwnContainer) {
    auto parent = DiContainer::Create();
    parent->Bind<IGreeter>().To<Greeter>().AsSingle();
    auto child = parent->CreateSubContainer();
    // The child has no greeter binding of its own and resolves the parent's, which this decorator
    // must leave alone.
    child->Decorate<IGreeter>().With<Exclaim>();
    EXPECT_EQ(child->Resolve<std::shared_ptr<IGreeter>>()->Greet(), "hello");

    auto decorated = parent->CreateSubContainer();
    decorated->Bind<IGreeter>().To<Greeter>().AsSingle();
    decorated->Decorate<IGreeter>().With<Exclaim>();
    // The id keeps this export apart from the parent's plain IGreeter binding.
    parent->Bind<IGreeter>().WithId(1).FromSubContainerResolve().ByInstance(decorated).AsSingle();
    EXPECT_EQ(parent->ResolveId<std::shared_ptr<IGreeter>>(1)->Greet(), "hello!")
        << "a parent exporting from a decorating child gets the decorated chain";
}
