/*
 * Runs a table of binding forms against a dependency injection container. Each row has one
 * function that binds into a parent and a child container and one that checks what the child then
 * resolves. The parameterised test makes a new pair of containers per row and resets the shared
 * count of built objects first, so the counts in the checks cover that row alone. The small types
 * at the top each ask for their dependencies in a different way: plain, by id, optional, as a
 * list, or through a Construct method.
 */
#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "tests/engine/di/DiTestTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine::DI;
using namespace DiTests;

namespace {

enum class GreeterIds { Loud = 1, Quiet = 2 };

// The types in the Inject alias stand in the order of the constructor's parameters; the two lists
// have to be changed together.
struct Endpoint {
    using Inject = Engine::DI::Inject<std::string, std::shared_ptr<IGreeter>, int>;
    Endpoint(std::string path, std::shared_ptr<IGreeter> greeter, int port)
        : path(std::move(path)), greeter(std::move(greeter)), port(port) {}
    std::string path;
    std::shared_ptr<IGreeter> greeter;
    int port;
};

// Asks for the same interface twice, once under an id and once without, so a mix-up of the two
// bindings shows in the greeting.
struct TakesIds {
    using Inject = Engine::DI::Inject<Id<std::shared_ptr<IGreeter>, GreeterIds::Loud>,
                                      std::shared_ptr<IGreeter>, Id<int, 7>>;
    TakesIds(std::shared_ptr<IGreeter> loud, std::shared_ptr<IGreeter> plain, int seven)
        : loud(std::move(loud)), plain(std::move(plain)), seven(seven) {}
    std::shared_ptr<IGreeter> loud;
    std::shared_ptr<IGreeter> plain;
    int seven;
};

// A missing pointer dependency arrives as a null shared_ptr, while a missing plain value needs
// std::optional, because an int has no value that means absent.
struct TakesOptionals {
    using Inject = Engine::DI::Inject<Optional<std::shared_ptr<ICounter>>, Optional<int>,
                                      Optional<std::shared_ptr<IGreeter>>>;
    TakesOptionals(std::shared_ptr<ICounter> counter, std::optional<int> number,
                   std::shared_ptr<IGreeter> greeter)
        : counter(std::move(counter)), number(number), greeter(std::move(greeter)) {}
    std::shared_ptr<ICounter> counter;
    std::optional<int> number;
    std::shared_ptr<IGreeter> greeter;
};

struct TakesList {
    using Inject = Engine::DI::Inject<std::vector<std::shared_ptr<IGreeter>>>;
    explicit TakesList(std::vector<std::shared_ptr<IGreeter>> greeters) : greeters(std::move(greeters)) {}
    std::vector<std::shared_ptr<IGreeter>> greeters;
};

// A plain class without an Inject alias gets its Construct called after default construction.
struct MethodInjected {
    void Construct(std::shared_ptr<IGreeter> greeter, int number) {
        this->greeter = std::move(greeter);
        this->number = number;
    }
    std::shared_ptr<IGreeter> greeter;
    int number = 0;
};

// Takes its word as a constructor argument and passes it on through the container: the word is
// bound as a string, and Echo then asks for a string. The greeting therefore shows which container
// served it.
class ChildInstaller : public Installer {
public:
    explicit ChildInstaller(std::string word) : word(std::move(word)) {}
    void InstallBindings() override {
        Container().Bind<std::string>().FromInstance(word);
        Container().Bind<IGreeter>().To<Echo>().AsSingle();
    }
    // Public because some rows bind Echo directly, without the installer.
    struct Echo : IGreeter {
        using Inject = Engine::DI::Inject<std::string>;
        explicit Echo(std::string word) : word(std::move(word)) {}
        std::string Greet() const override { return word; }
        std::string word;
    };

private:
    std::string word;
};

// The cast to const void* gives the address of the complete object. One object seen as IGreeter
// and as ICounter may have two different base addresses, so comparing the interface pointers would
// not do. Null stays null, so two empty pointers would compare equal.
const void* Identity(const std::shared_ptr<IGreeter>& greeter) {
    return dynamic_cast<const void*>(greeter.get());
}
const void* Identity(const std::shared_ptr<ICounter>& counter) {
    return dynamic_cast<const void*>(counter.get());
}

struct BindingCase {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters
    // and digits, without spaces.
    std::string name;
    // Binds into the parent and the child container.
    std::function<void(DiContainer& parent, DiContainer& child)> bind;
    // Checks what the child resolves.
    std::function<void(DiContainer& child)> check;
};

// The functions in the rows capture nothing; bind and check share state only through the
// containers, the build count and, in two rows, a static local.
std::vector<BindingCase> Cases() {
    return {
        {"InterfaceToConcrete",
         [](DiContainer&, DiContainer& c) { c.Bind<IGreeter>().To<Greeter>().AsSingle(); },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>()->Greet(), "hello");
             // Binding an interface to a class does not make the class itself resolvable.
             EXPECT_FALSE(c.HasBinding<Greeter>());
         }},
        {"SeveralInterfacesShareOneObject",
         [](DiContainer&, DiContainer& c) {
             c.Bind<IGreeter, ICounter>().To<GreeterAndCounter>().AsSingle();
         },
         [](DiContainer& c) {
             EXPECT_EQ(Identity(c.Resolve<std::shared_ptr<IGreeter>>()),
                       Identity(c.Resolve<std::shared_ptr<ICounter>>()));
             // Two interfaces were resolved but one object was built, so the single instance
             // belongs to the binding as a whole and not to each interface.
             EXPECT_EQ(Counted::Built(), 1);
         }},
        {"InterfacesToBindsTheDeclaredInterfacesOnly",
         [](DiContainer&, DiContainer& c) { c.BindInterfacesTo<GreeterAndCounter>().AsSingle(); },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>()->Greet(), "both");
             EXPECT_EQ(c.Resolve<std::shared_ptr<ICounter>>()->Next(), 1);
             // The counterpart of the next row: without the self form, the concrete class stays
             // unknown to the container.
             EXPECT_FALSE(c.HasBinding<GreeterAndCounter>());
         }},
        {"InterfacesAndSelfToBindsTheClassToo",
         [](DiContainer&, DiContainer& c) { c.BindInterfacesAndSelfTo<GreeterAndCounter>().AsSingle(); },
         [](DiContainer& c) {
             auto self = c.Resolve<std::shared_ptr<GreeterAndCounter>>();
             EXPECT_EQ(dynamic_cast<const void*>(self.get()),
                       Identity(c.Resolve<std::shared_ptr<ICounter>>()));
             EXPECT_EQ(Counted::Built(), 1);
         }},
        {"SelfBinding", [](DiContainer&, DiContainer& c) { c.Bind<Greeter>().AsSingle(); },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<Greeter>>()->Greet(), "hello");
         }},
        {"SingleMakesOneInstance",
         [](DiContainer&, DiContainer& c) { c.Bind<IGreeter>().To<Greeter>().AsSingle(); },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>(), c.Resolve<std::shared_ptr<IGreeter>>());
             EXPECT_EQ(Counted::Built(), 1);
         }},
        {"CachedMakesOneInstancePerBinding",
         [](DiContainer&, DiContainer& c) {
             c.Bind<IGreeter>().To<Greeter>().AsCached();
             // A second binding of the same class with its own cache, hence two objects in all,
             // however often either one is resolved.
             c.Bind<Greeter>().AsCached();
         },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>(), c.Resolve<std::shared_ptr<IGreeter>>());
             EXPECT_EQ(c.Resolve<std::shared_ptr<Greeter>>(), c.Resolve<std::shared_ptr<Greeter>>());
             EXPECT_EQ(Counted::Built(), 2);
         }},
        {"TransientMakesANewInstanceEachTime",
         [](DiContainer&, DiContainer& c) { c.Bind<IGreeter>().To<Greeter>().AsTransient(); },
         [](DiContainer& c) {
             // Both results are still alive while they are compared, so the second can't have been
             // given the freed address of the first.
             EXPECT_NE(c.Resolve<std::shared_ptr<IGreeter>>(), c.Resolve<std::shared_ptr<IGreeter>>());
             EXPECT_EQ(Counted::Built(), 2);
         }},
        {"FromInstanceGivesThatObject",
         [](DiContainer&, DiContainer& c) {
             static std::shared_ptr<Greeter> given;
             // Assigned on every run, since a static initialiser would run just once and leave the
             // object out of this row's count.
             given = std::make_shared<Greeter>();
             c.Bind<IGreeter>().FromInstance(given);
             c.BindInstance(given);
         },
         [](DiContainer& c) {
             // The one object is the one made by hand in bind; resolving it twice adds none.
             EXPECT_EQ(Counted::Built(), 1);
             EXPECT_EQ(Identity(c.Resolve<std::shared_ptr<IGreeter>>()),
                       dynamic_cast<const void*>(c.Resolve<std::shared_ptr<Greeter>>().get()));
         }},
        {"FromInstanceOfAValueCopiesIt",
         [](DiContainer&, DiContainer& c) {
             c.Bind<int>().FromInstance(42);
             c.Bind<std::string>().FromInstance(std::string("text"));
         },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<int>(), 42);
             EXPECT_EQ(c.Resolve<std::string>(), "text");
         }},
        {"FromMethodRunsPerResolveWhenTransientAndOnceWhenCached",
         [](DiContainer&, DiContainer& c) {
             static int calls;
             // Reset separately from the declaration, so that repeating the test in one process
             // starts from 0 again.
             calls = 0;
             // No scope is named here, and the method runs on each resolve. It takes no parameter,
             // while the one below receives the container; both shapes are accepted.
             c.Bind<int>().FromMethod([] { return ++calls; });
             c.Bind<IGreeter>()
                 .FromMethod([](DiContainer& container) {
                     (void)container.Resolve<int>();
                     return std::make_shared<Greeter>();
                 })
                 .AsCached();
         },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<int>(), 1);
             EXPECT_EQ(c.Resolve<int>(), 2);
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>(), c.Resolve<std::shared_ptr<IGreeter>>());
             // The two direct resolves took 1 and 2. The cached greeter's method took 3 on its
             // first resolve and was not run for the second, so the next number is 4.
             EXPECT_EQ(c.Resolve<int>(), 4);
         }},
        {"FromResolveGivesWhatAnotherBindingMade",
         [](DiContainer& p, DiContainer& c) {
             p.Bind<Greeter>().AsSingle();
             // Makes no Greeter of its own: the request is passed on to the Greeter binding, which
             // is found in the parent.
             c.Bind<IGreeter>().To<Greeter>().FromResolve();
         },
         [](DiContainer& c) {
             EXPECT_EQ(Identity(c.Resolve<std::shared_ptr<IGreeter>>()),
                       dynamic_cast<const void*>(c.Resolve<std::shared_ptr<Greeter>>().get()));
             EXPECT_EQ(Counted::Built(), 1);
         }},
        {"FromResolveWithAnId",
         [](DiContainer&, DiContainer& c) {
             c.Bind<IGreeter>().WithId(GreeterIds::Loud).To<LoudGreeter>().AsSingle();
             // Both bindings are for the same interface, so the id given to FromResolve is what
             // leads from Quiet to Loud.
             c.Bind<IGreeter>().WithId(GreeterIds::Quiet).FromResolve(GreeterIds::Loud);
         },
         [](DiContainer& c) {
             EXPECT_EQ(c.ResolveId<std::shared_ptr<IGreeter>>(GreeterIds::Quiet)->Greet(), "HELLO");
         }},
        {"IdsSeparateBindingsOfOneType",
         [](DiContainer&, DiContainer& c) {
             c.Bind<IGreeter>().WithId(GreeterIds::Loud).To<LoudGreeter>().AsSingle();
             c.Bind<IGreeter>().To<Greeter>().AsSingle();
             // The id may be a plain int as well as an enum value; 70 under id 7 and 1 without an
             // id keep the two int bindings apart.
             c.Bind<int>().WithId(7).FromInstance(70);
             c.Bind<int>().FromInstance(1);
             c.Bind<TakesIds>().AsSingle();
         },
         [](DiContainer& c) {
             auto taken = c.Resolve<std::shared_ptr<TakesIds>>();
             EXPECT_EQ(taken->loud->Greet(), "HELLO");
             EXPECT_EQ(taken->plain->Greet(), "hello");
             EXPECT_EQ(taken->seven, 70);
             EXPECT_TRUE(c.HasBindingId<IGreeter>(GreeterIds::Loud));
             EXPECT_FALSE(c.HasBindingId<IGreeter>(GreeterIds::Quiet));
             EXPECT_FALSE(c.HasBindingId<IGreeter>(1))
                 << "an int id is not the enum value of the same number";
         }},
        {"WithArgumentsFillsParametersByType",
         [](DiContainer&, DiContainer& c) {
             c.Bind<IGreeter>().To<Greeter>().AsSingle();
             // The arguments are matched by type and not by position: the int comes first here but
             // last in the constructor, and the literal fills the std::string. The greeter is not
             // among them, so the container supplies it.
             c.Bind<Endpoint>().AsTransient().WithArguments(8080, "/status");
         },
         [](DiContainer& c) {
             auto endpoint = c.Resolve<std::shared_ptr<Endpoint>>();
             EXPECT_EQ(endpoint->path, "/status");
             EXPECT_EQ(endpoint->port, 8080);
             EXPECT_EQ(endpoint->greeter->Greet(), "hello");
         }},
        {"MethodInjectionOfAPlainClassWithoutAnInjectAlias",
         [](DiContainer&, DiContainer& c) {
             c.Bind<IGreeter>().To<LoudGreeter>().AsSingle();
             // The 5 goes to the number parameter of Construct, and the greeter comes from the
             // binding above.
             c.Bind<MethodInjected>().AsSingle().WithArguments(5);
         },
         [](DiContainer& c) {
             auto made = c.Resolve<std::shared_ptr<MethodInjected>>();
             EXPECT_EQ(made->greeter->Greet(), "HELLO");
             EXPECT_EQ(made->number, 5);
         }},
        {"NonLazyIsCreatedWhenTheContainerStarts",
         [](DiContainer&, DiContainer& c) {
             c.Bind<Greeter>().AsSingle().NonLazy();
             // Has no NonLazy, so ResolveRoots must leave it alone; if it were built too, the
             // count would be 2.
             c.Bind<IGreeter>().To<Greeter>().AsCached();
         },
         [](DiContainer& c) {
             // Binding alone creates nothing, not even for a NonLazy entry.
             EXPECT_EQ(Counted::Built(), 0);
             c.ResolveRoots();
             EXPECT_EQ(Counted::Built(), 1);
         }},
        {"IfNotBoundKeepsTheFirstBindingHereOrInAParent",
         [](DiContainer& p, DiContainer& c) {
             p.Bind<ICounter>().To<GreeterAndCounter>().AsSingle();
             // Dropped, because the parent already binds ICounter. Of the two greeter lines below,
             // the first stays and the second is dropped.
             c.Bind<ICounter>().To<GreeterAndCounter>().AsSingle().IfNotBound();
             c.Bind<IGreeter>().To<LoudGreeter>().AsSingle().IfNotBound();
             c.Bind<IGreeter>().To<Greeter>().AsSingle().IfNotBound();
         },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>()->Greet(), "HELLO");
             // The search is limited to the child itself here; a plain HasBinding would find the
             // parent's entry and hide that the child has none.
             EXPECT_FALSE(c.HasBinding(BindingId{TypeIdOf<ICounter>(), {}}, InjectSources::Local));
             EXPECT_EQ(c.Resolve<std::shared_ptr<ICounter>>()->Next(), 1);
             EXPECT_EQ(Counted::Built(), 1);
         }},
        {"HasBindingLooksInParentsToo",
         [](DiContainer& p, DiContainer& c) {
             p.Bind<IGreeter>().To<Greeter>().AsSingle();
             c.Bind<ICounter>().To<GreeterAndCounter>().AsSingle();
         },
         [](DiContainer& c) {
             EXPECT_TRUE(c.HasBinding<IGreeter>());
             EXPECT_TRUE(c.HasBinding<ICounter>());
             EXPECT_FALSE(c.HasBinding<Greeter>());
             EXPECT_FALSE(c.ParentContainer()->HasBinding<ICounter>())
                 << "a parent does not see its children";
         }},
        {"ListInjectionGathersEveryBindingHereThenInParents",
         [](DiContainer& p, DiContainer& c) {
             p.Bind<IGreeter>().To<ChildInstaller::Echo>().AsCached().WithArguments(std::string("parent"));
             c.Bind<IGreeter>().To<ChildInstaller::Echo>().AsCached().WithArguments(std::string("first"));
             c.Bind<IGreeter>().To<LoudGreeter>().AsCached();
             // The greeters come in binding order, the child's before the parent's, although the
             // parent was bound first: first, HELLO, third, parent.
             c.Bind<IGreeter>().To<ChildInstaller::Echo>().AsCached().WithArguments(std::string("third"));
             c.Bind<TakesList>().AsTransient();
         },
         [](DiContainer& c) {
             std::vector<std::string> greetings;
             auto list = c.Resolve<std::shared_ptr<TakesList>>();
             for (const auto& greeter : list->greeters)
                 greetings.push_back(greeter->Greet());
             EXPECT_EQ(greetings, (std::vector<std::string>{"first", "HELLO", "third", "parent"}));
             // A list with no bindings resolves to an empty vector, where the other forms need a
             // binding.
             EXPECT_TRUE(c.Resolve<std::vector<std::shared_ptr<ICounter>>>().empty());
         }},
        {"OptionalDependenciesAreEmptyWhenUnbound",
         [](DiContainer&, DiContainer& c) {
             c.Bind<IGreeter>().To<Greeter>().AsSingle();
             c.Bind<TakesOptionals>().AsSingle();
         },
         [](DiContainer& c) {
             auto taken = c.Resolve<std::shared_ptr<TakesOptionals>>();
             EXPECT_EQ(taken->counter, nullptr);
             EXPECT_FALSE(taken->number.has_value());
             // ASSERT and not EXPECT, because the next line dereferences the pointer.
             ASSERT_NE(taken->greeter, nullptr);
             EXPECT_EQ(taken->greeter->Greet(), "hello");
         }},
        {"SubContainerByMethodExportsOnlyWhatIsAskedFor",
         [](DiContainer&, DiContainer& c) {
             // The string and the Echo that needs it are bound inside the sub-container; the outer
             // container gets the greeter and nothing else, as the last check of this row shows.
             c.Bind<IGreeter>()
                 .FromSubContainerResolve()
                 .ByMethod([](DiContainer& sub) {
                     sub.Bind<std::string>().FromInstance(std::string("from the child"));
                     sub.Bind<IGreeter>().To<ChildInstaller::Echo>().AsSingle();
                 })
                 .AsSingle();
         },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>()->Greet(), "from the child");
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>(), c.Resolve<std::shared_ptr<IGreeter>>());
             EXPECT_FALSE(c.HasBinding<std::string>());
         }},
        {"SubContainerByInstallerWithArguments",
         [](DiContainer&, DiContainer& c) {
             // The word is handed to the installer's constructor, which binds it as the string
             // that Echo takes.
             c.Bind<IGreeter>()
                 .FromSubContainerResolve()
                 .ByInstaller<ChildInstaller>(std::string("installed"))
                 .AsCached();
         },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>()->Greet(), "installed");
         }},
        {"SubContainerByInstanceSharesOneChildAcrossExports",
         [](DiContainer&, DiContainer& c) {
             auto sub = c.CreateSubContainer();
             sub->BindInterfacesTo<GreeterAndCounter>().AsSingle();
             // Each export has its own cache, but both lead to the one single object inside the
             // shared sub-container.
             c.Bind<IGreeter>().FromSubContainerResolve().ByInstance(sub).AsCached();
             c.Bind<ICounter>().FromSubContainerResolve().ByInstance(sub).AsCached();
         },
         [](DiContainer& c) {
             EXPECT_EQ(Identity(c.Resolve<std::shared_ptr<IGreeter>>()),
                       Identity(c.Resolve<std::shared_ptr<ICounter>>()));
             EXPECT_EQ(Counted::Built(), 1);
         }},
        {"TransientExportMakesANewObjectInTheChildEachTime",
         [](DiContainer&, DiContainer& c) {
             auto sub = c.CreateSubContainer();
             sub->Bind<IGreeter>().To<Greeter>().AsTransient();
             // Both levels have to be transient: a cache in either the sub-container or the outer
             // binding would give the same object twice.
             c.Bind<IGreeter>().FromSubContainerResolve().ByInstance(sub).AsTransient();
         },
         [](DiContainer& c) {
             EXPECT_NE(c.Resolve<std::shared_ptr<IGreeter>>(), c.Resolve<std::shared_ptr<IGreeter>>());
         }},
        {"AChildResolvesFromItsParentAndDependenciesComeFromTheBindingsContainer",
         [](DiContainer& p, DiContainer& c) {
             p.Bind<IGreeter>().To<Greeter>().AsSingle();
             p.Bind<Polite>().AsSingle();
             c.Bind<IGreeter>().To<LoudGreeter>().AsSingle();
         },
         [](DiContainer& c) {
             EXPECT_EQ(c.Resolve<std::shared_ptr<IGreeter>>()->Greet(), "HELLO");
             // Polite is bound in the parent, so its greeter is looked up from there and is the
             // quiet one, even though the child that was asked has a loud one.
             EXPECT_EQ(c.Resolve<std::shared_ptr<Polite>>()->greeter->Greet(), "hello");
         }},
        {"InstantiateBuildsAnUnboundObject",
         [](DiContainer&, DiContainer& c) { c.Bind<IGreeter>().To<LoudGreeter>().AsSingle(); },
         [](DiContainer& c) {
             // The path and the port come from the call and the greeter from the container;
             // building the object this way leaves no binding behind.
             auto endpoint = c.Instantiate<Endpoint>(std::string("/x"), 1);
             EXPECT_EQ(endpoint->greeter->Greet(), "HELLO");
             EXPECT_FALSE(c.HasBinding<Endpoint>());
         }},
    };
}

class BindingForms : public ::testing::TestWithParam<BindingCase> {
protected:
    // Runs before bind, so objects built during binding count as well; rows that expect 0 or 1
    // depend on this reset.
    void SetUp() override { Counted::Built() = 0; }
};

} // namespace

TEST_P(BindingForms, ResolveAsBound) {
    const BindingCase& test = GetParam();
    auto parent = DiContainer::Create();
    // Declared after the parent, so it is released first when the test ends.
    auto child = parent->CreateSubContainer();
    // All bindings of both containers are in place before the first resolve.
    test.bind(*parent, *child);
    test.check(*child);
}

INSTANTIATE_TEST_SUITE_P(Container, BindingForms, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BindingCase>& info) { return info.param.name; });
