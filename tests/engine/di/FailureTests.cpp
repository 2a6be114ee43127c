/*
 * Checks the errors raised when the container cannot carry out a resolve or a binding, mostly by
 * comparing message text. Small types with Inject aliases form the failing graphs: a chain that
 * ends in an unbound interface, and two types that need each other. MessageOf turns a thrown
 * InjectionException into its text, and each test builds its own container, so no binding carries
 * over from one test to the next.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "tests/engine/di/DiTestTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Engine::DI;
using ::testing::AllOf;
using ::testing::HasSubstr;

namespace DiFailures {

enum class SlotIds { First = 0, Second = 1 };
// A two-way choice: any value other than First reads as "Second", so a third id would need a
// branch of its own.
inline std::string ToString(SlotIds id) {
    return id == SlotIds::First ? "First" : "Second";
}

class IMissing {
public:
    virtual ~IMissing() = default;
};

// The Id wrapper asks for the binding under SlotIds::Second while the constructor still takes a
// plain shared_ptr. That is why the failure inside this type mentions an id and a direct resolve
// of IMissing does not.
struct NeedsMissing {
    using Inject = Engine::DI::Inject<Id<std::shared_ptr<IMissing>, SlotIds::Second>>;
    explicit NeedsMissing(std::shared_ptr<IMissing>) {}
};

struct Top {
    using Inject = Engine::DI::Inject<std::shared_ptr<NeedsMissing>>;
    explicit Top(std::shared_ptr<NeedsMissing>) {}
};

// CycleA names CycleB in its alias and its constructor before CycleB is defined; a shared_ptr to
// an incomplete type is enough for both.
struct CycleB;
struct CycleA {
    using Inject = Engine::DI::Inject<std::shared_ptr<CycleB>>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleB {
    using Inject = Engine::DI::Inject<std::shared_ptr<CycleA>>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

class Marker : public Engine::MonoBehaviour {};

} // namespace DiFailures

// The expected messages quote these strings, with a dot where C++ writes two colons, so a changed
// name must be changed in the tests too.
ENGINE_TYPE_NAME(DiFailures::IMissing, "DiFailures.IMissing")
ENGINE_TYPE_NAME(DiFailures::NeedsMissing, "DiFailures.NeedsMissing")
ENGINE_TYPE_NAME(DiFailures::Top, "DiFailures.Top")
ENGINE_TYPE_NAME(DiFailures::CycleA, "DiFailures.CycleA")
ENGINE_TYPE_NAME(DiFailures::CycleB, "DiFailures.CycleB")
ENGINE_TYPE_NAME(DiFailures::Marker, "DiFailures.Marker")

using namespace DiFailures;

namespace {

// Returns the message of the InjectionException the action throws. If nothing is thrown,
// ADD_FAILURE marks the test as failed but lets it go on with an empty string. An exception of an
// unrelated type is not caught here and leaves the test body.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const InjectionException& failure) {
        return failure.Message();
    }
    ADD_FAILURE() << "no InjectionException";
    return {};
}

} // namespace

TEST(InjectionFailures, AMissingBindingNamesTheTypeTheIdAndTheChain) {
    auto container = DiContainer::Create();
    // IMissing has no binding, so building Top leads to NeedsMissing and stops at its parameter.
    // The chain in the message starts with the type whose parameter failed and ends with the type
    // that was asked for.
    container->Bind<NeedsMissing>().AsTransient();
    container->Bind<Top>().AsTransient();
    EXPECT_EQ(MessageOf([&] { container->Resolve<std::shared_ptr<Top>>(); }),
              "Unable to resolve 'DiFailures.IMissing' with id SlotIds.Second while building "
              "DiFailures.NeedsMissing <- DiFailures.Top.");
    // Nothing is under construction in a direct resolve, so the message ends after the type, with
    // no chain left from the failure before.
    EXPECT_EQ(MessageOf([&] { container->Resolve<std::shared_ptr<IMissing>>(); }),
              "Unable to resolve 'DiFailures.IMissing'.");
}

TEST(InjectionFailures, ACycleIsAnErrorNotAHang) {
    auto container = DiContainer::Create();
    container->Bind<CycleA>().AsTransient();
    container->Bind<CycleB>().AsTransient();
    // CycleA needs CycleB, which needs CycleA again, so the chain shows CycleA at both ends.
    EXPECT_THAT(MessageOf([&] { container->Resolve<std::shared_ptr<CycleA>>(); }),
                AllOf(HasSubstr("Circular dependency"),
                      HasSubstr("DiFailures.CycleA <- DiFailures.CycleB <- DiFailures.CycleA")));
    // The failed build left nothing behind: an unrelated resolve works and reports no stale chain.
    container->Bind<int>().FromInstance(3);
    EXPECT_EQ(container->Resolve<int>(), 3);
    EXPECT_EQ(MessageOf([&] { container->Resolve<std::shared_ptr<IMissing>>(); }),
              "Unable to resolve 'DiFailures.IMissing'.");
}

TEST(InjectionFailures, ABindingThatResolvesItselfIsACycle) {
    auto container = DiContainer::Create();
    // FromResolve looks up IGreeter again and meets this same binding, so the loop closes without
    // any constructor taking part.
    container->Bind<DiTests::IGreeter>().FromResolve();
    EXPECT_THAT(MessageOf([&] { container->Resolve<std::shared_ptr<DiTests::IGreeter>>(); }),
                HasSubstr("Circular dependency"));
}

TEST(InjectionFailures, MisusedBindingsAreReportedAtTheEndOfTheirStatement) {
    auto container = DiContainer::Create();
    // A later call in the same chain could still supply the source, so its absence is known only
    // when the whole statement ends.
    EXPECT_THAT(MessageOf([&] { container->Bind<DiTests::IGreeter>(); }), HasSubstr("has no source"));
    container->Bind<DiTests::IGreeter>().To<DiTests::Greeter>().AsSingle();
    // The two statements bind different types, IGreeter and Greeter, yet they clash: what counts
    // is the type that is created as a single, and that is Greeter both times.
    EXPECT_THAT(MessageOf([&] { container->Bind<DiTests::Greeter>().AsSingle(); }),
                HasSubstr("'DiTests.Greeter' is bound AsSingle more than once"));
    auto greeter = std::make_shared<DiTests::Greeter>();
    EXPECT_THAT(
        MessageOf([&] {
            // FromInstance hands over a finished object, so there is no construction left to which
            // the arguments could go.
            container->Bind<DiTests::Polite>()
                .FromInstance(std::make_shared<DiTests::Polite>(greeter))
                .WithArguments(greeter);
        }),
        HasSubstr("WithArguments on the binding of 'DiTests.Polite' needs a source that creates the object"));
    // Argument types no parameter takes do not compile; a second argument for one parameter fails here.
    EXPECT_THAT(
        MessageOf([&] { container->Instantiate<DiTests::Polite>(greeter, greeter); }),
        HasSubstr(
            "No parameter of 'DiTests.Polite' takes the argument(s) 'std::shared_ptr<DiTests::Greeter>'"));
}

TEST(InjectionFailures, TwoBindingsWhereOneIsExpected) {
    auto container = DiContainer::Create();
    container->Bind<int>().FromInstance(1);
    container->Bind<int>().FromInstance(2);
    EXPECT_THAT(MessageOf([&] { container->Resolve<int>(); }),
                HasSubstr("Found 2 bindings of 'System.Int32' where one was expected"));
    // Asking for a vector collects both values in binding order, so two bindings are a fault only
    // where a single value is wanted.
    EXPECT_EQ(container->Resolve<std::vector<int>>(), (std::vector<int>{1, 2}));
}

TEST(InjectionFailures, AComponentAskedForAsAPlainObjectOrAfterItsDestruction) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Failures");
    auto* marker = Engine::GameObject::Create("Marker")->AddComponent<Marker>();
    auto container = DiContainer::Create();
    container->Bind<Marker>().FromInstance(marker);
    EXPECT_THAT(MessageOf([&] { container->Resolve<std::shared_ptr<Marker>>(); }),
                HasSubstr("is bound as a component: inject it as DiFailures.Marker*"));
    // The component resolves as the raw pointer that was bound, which is the form the message
    // above recommends.
    EXPECT_EQ(container->Resolve<Marker*>(), marker);
    Engine::Object::Destroy(&marker->gameObject());
    // The binding outlives the component. After this frame it is the lookup that notices the
    // destroyed object, and marker must not be dereferenced any more.
    runtime.RunFrames(1, 0.0);
    EXPECT_THAT(MessageOf([&] { container->Resolve<Engine::Ref<Marker>>(); }), HasSubstr("was destroyed"));
}

TEST(InjectionFailures, ABinderUsedAfterItsStatementEnded) {
    auto container = DiContainer::Create();
    // Keeping the binder in a variable lets another Bind begin while it is alive. From then on its
    // own statement counts as ended, and a late FromInstance throws instead of changing the
    // binding.
    auto binder = container->Bind<int>();
    container->Bind<long>().FromInstance(2L);
    EXPECT_THROW(binder.FromInstance(1), Engine::InvalidOperationException);
}
