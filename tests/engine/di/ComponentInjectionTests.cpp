/*
 * Checks how the container creates, finds and injects engine components. Listener and Speaker keep
 * what Construct hands them, and Listener also writes to the shared journal, so a test can read
 * there whether injection came before Awake. The fixture supplies a running engine, a scene set as
 * the container's context, and bindings for a greeter and the int 11. Each test then adds its own
 * objects or bindings, triggers injection by resolving, walking a hierarchy or instantiating, and
 * compares fields and journal.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "tests/engine/di/DiTestTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine::DI;
using DiTests::IGreeter;
using DiTests::Journal;
using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

class IListener {
public:
    virtual ~IListener() = default;
    virtual std::string Heard() const = 0;
};

// Construct parameters deduced from the signature.
class Listener : public Engine::MonoBehaviour, public Injectable<Listener>, public IListener {
public:
    void Construct(std::shared_ptr<IGreeter> greeter, int volume) {
        Journal().push_back("Construct " + gameObject().name());
        this->greeter = std::move(greeter);
        this->volume = volume;
    }
    void Awake() override {
        // Reads the member, so the suffix tells whether Construct had already run: "injected"
        // after it, "empty" if the component woke first.
        Journal().push_back("Awake " + gameObject().name() + (greeter ? " injected" : " empty"));
    }
    // Dereferences greeter without a check, so it may be called only after Construct. With the
    // fixture's bindings it gives "hello at 11".
    std::string Heard() const override { return greeter->Greet() + " at " + std::to_string(volume); }

    std::shared_ptr<IGreeter> greeter;
    int volume = 0;
};

// Construct parameters from an Inject alias, with an optional one.
class Speaker : public Engine::MonoBehaviour, public Injectable<Speaker> {
public:
    using Inject = Engine::DI::Inject<IListener*, Optional<std::shared_ptr<DiTests::ICounter>>>;
    void Construct(IListener* listener, std::shared_ptr<DiTests::ICounter> counter) {
        this->listener = listener;
        this->counter = std::move(counter);
    }
    IListener* listener = nullptr;
    std::shared_ptr<DiTests::ICounter> counter;
};

// Has a Construct but does not derive Injectable, so the flag shows which container calls reach it
// regardless.
class NotInjectable : public Engine::MonoBehaviour {
public:
    void Construct(int) { constructed = true; }
    bool constructed = false;
};

class ComponentInjection : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        scene = Engine::SceneManager::CreateScene("Components");
        // Objects the container creates are expected to land in this scene, so the context is set
        // before anything is resolved.
        container->SetContext(scene, nullptr);
        container->Bind<IGreeter>().To<DiTests::Greeter>().AsSingle();
        container->Bind<int>().FromInstance(11);
    }

    // Declared first so that it is built before the scene and container and destroyed after them.
    Engine::EngineRuntime runtime;
    Engine::Scene scene;
    std::shared_ptr<DiContainer> container = DiContainer::Create();
};

} // namespace

TEST_F(ComponentInjection, ANewComponentOnANewNamedObjectIsInjectedBeforeItsAwake) {
    container->Bind<IListener>()
        .To<Listener>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("AudioListener")
        .AsSingle();
    IListener* listener = container->Resolve<IListener*>();
    EXPECT_EQ(listener->Heard(), "hello at 11");
    EXPECT_EQ(Journal(), (Strings{"Construct AudioListener", "Awake AudioListener injected"}));
    GameObject* object = GameObject::Find("AudioListener");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->scene(), scene);
    EXPECT_EQ(container->Resolve<IListener*>(), listener);
}

TEST_F(ComponentInjection, NewObjectsGoUnderTheirTransformGroupAndAreNamedAfterTheirType) {
    container->Bind<Listener>().FromNewComponentOnNewGameObject().UnderTransformGroup("Audio").AsCached();
    // Forwards the interface to the Listener binding above, so both contracts give the same
    // component. Speaker's IListener* is not optional and depends on this line.
    container->Bind<IListener>().To<Listener>().FromResolve();
    container->Bind<Speaker>().FromNewComponentOnNewGameObject().AsSingle();
    auto* listener = container->Resolve<Listener*>();
    auto* speaker = container->Resolve<Engine::Ref<Speaker>>().Get();
    ASSERT_NE(listener->transform().parent(), nullptr);
    EXPECT_EQ(listener->transform().parent()->gameObject().name(), "Audio");
    EXPECT_EQ(listener->gameObject().name(), "Listener");
    EXPECT_EQ(speaker->listener, listener);
    EXPECT_EQ(speaker->gameObject().name(), "Speaker");
}

TEST_F(ComponentInjection, FromComponentInHierarchyFindsInactiveObjectsUnlessTold) {
    GameObject* hidden = GameObject::Create("Hidden", scene);
    hidden->SetActive(false);
    auto* listener = hidden->AddComponent<Listener>();
    container->Bind<IListener>().To<Listener>().FromComponentInHierarchy().AsCached();
    // Differs from the binding above in the false argument, which leaves inactive objects out of
    // the search. The same hidden Listener is found by one and missed by the other.
    container->Bind<Listener>().FromComponentInHierarchy(false).AsCached();
    EXPECT_EQ(container->Resolve<IListener*>(), listener);
    EXPECT_THROW(container->Resolve<Listener*>(), InjectionException);
}

TEST_F(ComponentInjection, InjectGameObjectCallsConstructOnceOnEveryInjectableComponent) {
    GameObject* root = GameObject::Create("Root", scene);
    GameObject* child = GameObject::Create("Child", scene);
    child->transform().SetParent(&root->transform());
    // Deactivated before the component is added, so Listener's Awake does not run and the journal
    // can hold just the Construct line.
    child->SetActive(false);
    auto* listener = child->AddComponent<Listener>();
    auto* speaker = root->AddComponent<Speaker>();
    auto* plain = root->AddComponent<NotInjectable>();
    // Needed before the walk, because Speaker on the root asks for an IListener*.
    container->Bind<IListener>().FromInstance(listener);
    container->InjectGameObject(*root);
    // The repeat must change nothing: a second injection would put "Construct Child" in the
    // journal twice.
    container->InjectGameObject(*root);
    EXPECT_EQ(speaker->listener, listener);
    EXPECT_EQ(speaker->counter, nullptr);
    EXPECT_EQ(listener->volume, 11);
    EXPECT_FALSE(plain->constructed)
        << "only components deriving Injectable are injected by the hierarchy walk";
    EXPECT_EQ(Journal(), (Strings{"Construct Child"}));
}

TEST_F(ComponentInjection, InstantiateComponentTakesArgumentsAndInjectsBeforeAwake) {
    GameObject* object = GameObject::Create("Loud", scene);
    // The explicit 99 takes the place of the bound 11 for the int parameter, while the greeter
    // still comes from the container.
    auto* listener = container->InstantiateComponent<Listener>(*object, 99);
    EXPECT_EQ(listener->volume, 99);
    EXPECT_EQ(Journal(), (Strings{"Construct Loud", "Awake Loud injected"}));
    // No argument is given, so the int for Construct comes from the fixture's binding.
    auto* other = container->InstantiateComponentOnNewGameObject<NotInjectable>("Plain");
    EXPECT_TRUE(other->constructed) << "a component created through the container gets its Construct anyway";
}
