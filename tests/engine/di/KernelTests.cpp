/*
 * Tests how a KernelRunner drives objects bound to hook interfaces: initialization, the tick
 * phases of a frame and disposal. The test types write to one shared journal that is compared as a
 * whole, so a missing, extra or misplaced call fails the test. The fixture owns the runtime whose
 * frames cause the ticks. The tests finish their bindings before they start the runner.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "engine/di/KernelRunner.h"
#include "tests/engine/di/DiTestTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine::DI;
using DiTests::Journal;
using Strings = std::vector<std::string>;

namespace {

// Records every hook in the journal as "<name>.<Hook>".
class Hooks : public IInitializable,
              public ITickable,
              public ILateTickable,
              public IFixedTickable,
              public Engine::IDisposable {
public:
    explicit Hooks(std::string name) : name(std::move(name)) {}
    void Initialize() override { Journal().push_back(name + ".Initialize"); }
    void Tick() override { Journal().push_back(name + ".Tick"); }
    void LateTick() override { Journal().push_back(name + ".LateTick"); }
    void FixedTick() override { Journal().push_back(name + ".FixedTick"); }
    void Dispose() override { Journal().push_back(name + ".Dispose"); }

protected:
    std::string name;
};

// Separate types rather than two Hooks with different names, because AsSingle on the same type
// twice in one container is an error.
struct First : Hooks {
    First() : Hooks("First") {}
};
struct Second : Hooks {
    Second() : Hooks("Second") {}
};
struct InChild : Hooks {
    InChild() : Hooks("InChild") {}
};

// Disposables created in an order that differs from their binding order.
struct DisposableB : DiTests::JournalDisposable {
    DisposableB() : JournalDisposable("B") {}
};
// The constructor parameter forces B to be created before A, although A is bound first.
struct DisposableA : DiTests::JournalDisposable {
    using Inject = Engine::DI::Inject<std::shared_ptr<DisposableB>>;
    explicit DisposableA(std::shared_ptr<DisposableB> b) : JournalDisposable("A"), b(std::move(b)) {}
    std::shared_ptr<DisposableB> b;
};
struct DisposableC : DiTests::JournalDisposable {
    DisposableC() : JournalDisposable("C") {}
};

// Writes to the same journal as the hook objects, so engine callbacks and container hooks can be
// compared in one list.
class FrameRecorder : public Engine::MonoBehaviour {
public:
    void Update() override { Journal().push_back("Behaviour.Update"); }
    void LateUpdate() override { Journal().push_back("Behaviour.LateUpdate"); }
    void FixedUpdate() override { Journal().push_back("Behaviour.FixedUpdate"); }
};

class KernelTest : public ::testing::Test {
protected:
    // The journal is shared by the tests, so entries of an earlier one would otherwise show up in
    // the next comparison.
    void SetUp() override {
        Journal().clear();
        Engine::SceneManager::CreateScene("KernelTest");
    }
    // As a fixture member it is constructed before SetUp runs, so it already exists when the scene
    // is created.
    Engine::EngineRuntime runtime;
};

} // namespace

TEST_F(KernelTest, HooksRunInBindingOrderAfterTheBehavioursOfEachPhase) {
    Engine::GameObject::Create("Recorder")->AddComponent<FrameRecorder>();
    auto container = DiContainer::Create();
    container->BindInterfacesTo<Second>().AsSingle();
    container->BindInterfacesTo<First>().AsSingle();
    KernelRunner runner(container);
    runner.Run();
    EXPECT_EQ(Journal(), (Strings{"Second.Initialize", "First.Initialize"}));

    Journal().clear();
    // A frame of 0.02 seconds brings exactly one fixed step here. The tests that pass 0.0 expect
    // no FixedTick at all.
    runtime.RunFrames(1, 0.02);
    EXPECT_EQ(Journal(), (Strings{"Behaviour.FixedUpdate", "Second.FixedTick", "First.FixedTick",
                                  "Behaviour.Update", "Second.Tick", "First.Tick", "Behaviour.LateUpdate",
                                  "Second.LateTick", "First.LateTick"}));

    Journal().clear();
    runner.Dispose();
    // The second Dispose must add nothing to the journal. The behaviour belongs to the scene and
    // not to the runner, so its callbacks go on in the next frame while the ticks have stopped.
    runner.Dispose();
    runtime.RunFrames(1, 0.02);
    EXPECT_EQ(Journal(), (Strings{"First.Dispose", "Second.Dispose", "Behaviour.FixedUpdate",
                                  "Behaviour.Update", "Behaviour.LateUpdate"}));
}

TEST_F(KernelTest, DisposalGoesInReverseOrderOfCreation) {
    auto container = DiContainer::Create();
    // Binding order A, B, C; A needs B, so creation order is B, A, C.
    container->BindInterfacesAndSelfTo<DisposableA>().AsSingle();
    container->BindInterfacesAndSelfTo<DisposableB>().AsSingle();
    container->BindInterfacesTo<DisposableC>().AsSingle();
    KernelRunner runner(container);
    runner.Run();
    runner.Dispose();
    // The reverse of the creation order B, A, C. B comes last, so A is disposed while the object
    // it depends on has not been disposed yet.
    EXPECT_EQ(Journal(), (Strings{"Dispose C", "Dispose A", "Dispose B"}));
}

TEST_F(KernelTest, ObjectsBoundToAHookAreCreatedWhenTheContainerStartsAndInitializedOnce) {
    auto container = DiContainer::Create();
    container->BindInterfacesAndSelfTo<First>().AsSingle();
    KernelRunner runner(container);
    // Start and Initialize are called separately here to show that starting alone runs no hook.
    // Repeating Initialize must not initialize First again.
    runner.Start();
    EXPECT_TRUE(Journal().empty());
    runner.Initialize();
    runner.Initialize();
    EXPECT_EQ(Journal(), (Strings{"First.Initialize"}));
}

TEST_F(KernelTest, AnObjectBoundAsItselfOnlyGetsNoHooks) {
    auto container = DiContainer::Create();
    // NonLazy has the object created although nothing resolves it. The journal stays empty because
    // none of the hook interfaces is bound, even though First implements them.
    container->Bind<First>().AsSingle().NonLazy();
    KernelRunner runner(container);
    runner.Run();
    runtime.RunFrames(1, 0.02);
    runner.Dispose();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(KernelTest, AChildsHooksRunThroughItsKernelBoundInTheParent) {
    auto container = DiContainer::Create();
    container->BindInterfacesTo<First>().AsSingle();
    auto child = container->CreateSubContainer();
    child->BindInterfacesTo<InChild>().AsSingle();
    // The child gets its own Kernel, and the parent binds that kernel's interfaces from the child.
    // To the parent it is one more hook object between First and Second, and InChild takes that
    // place in each phase. On disposal the order turns round: Second, InChild, First.
    child->Bind<Kernel>().AsCached();
    container->BindInterfacesTo<Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();
    container->BindInterfacesTo<Second>().AsSingle();
    KernelRunner runner(container);
    runner.Run();
    runtime.RunFrames(1, 0.0);
    runner.Dispose();
    EXPECT_EQ(Journal(), (Strings{"First.Initialize", "InChild.Initialize", "Second.Initialize", "First.Tick",
                                  "InChild.Tick", "Second.Tick", "First.LateTick", "InChild.LateTick",
                                  "Second.LateTick", "Second.Dispose", "InChild.Dispose", "First.Dispose"}));
}

TEST_F(KernelTest, WithKernelExportsTheHooksOfABuiltChild) {
    auto container = DiContainer::Create();
    // WithKernel takes the place of the two Kernel bindings made by hand in the test above. The
    // parent binds InChild only as itself, yet its hooks run, since they are bound inside the
    // child.
    container->Bind<InChild>()
        .FromSubContainerResolve()
        .ByMethod([](DiContainer& sub) { sub.BindInterfacesAndSelfTo<InChild>().AsSingle(); })
        .WithKernel()
        .AsCached();
    KernelRunner runner(container);
    runner.Run();
    runtime.RunFrames(1, 0.0);
    EXPECT_EQ(Journal(), (Strings{"InChild.Initialize", "InChild.Tick", "InChild.LateTick"}));
    EXPECT_NE(container->Resolve<std::shared_ptr<InChild>>(), nullptr);
}

TEST_F(KernelTest, AChildWithoutAKernelRunsNoHooks) {
    auto container = DiContainer::Create();
    auto child = container->CreateSubContainer();
    child->BindInterfacesAndSelfTo<InChild>().AsSingle();
    // The parent can reach InChild as an object, but the hook interfaces are bound only in the
    // child. With no Kernel there to pass the calls on, they are not run.
    container->Bind<InChild>().FromSubContainerResolve().ByInstance(child).AsSingle().NonLazy();
    KernelRunner runner(container);
    runner.Run();
    runtime.RunFrames(2, 0.02);
    runner.Dispose();
    EXPECT_TRUE(Journal().empty());
    // The object was reachable all along and only its hooks were missing; the container still
    // resolves it after the runner is disposed.
    EXPECT_NE(container->Resolve<std::shared_ptr<InChild>>(), nullptr);
}

TEST_F(KernelTest, AHookThatThrowsIsLoggedAndTheOthersStillRun) {
    // Bound ahead of First, so its exceptions come before First's turn in the same pass. If one of
    // them ended the pass, First.Initialize or First.Tick would be missing from the journal.
    struct Throwing : IInitializable, ITickable {
        void Initialize() override { throw Engine::InvalidOperationException("broken"); }
        void Tick() override { throw Engine::InvalidOperationException("broken"); }
    };
    auto container = DiContainer::Create();
    container->BindInterfacesTo<Throwing>().AsSingle();
    container->BindInterfacesTo<First>().AsSingle();
    KernelRunner runner(container);
    runner.Run();
    runtime.RunFrames(1, 0.0);
    EXPECT_EQ(Journal(), (Strings{"First.Initialize", "First.Tick", "First.LateTick"}));
}
