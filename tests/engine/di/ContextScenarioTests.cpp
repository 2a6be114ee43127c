/*
 * Runs whole scenes through the project and scene contexts, from loading to reload, failure and
 * quitting. The installers bind a project-wide clock and, per scene, a greeter, a service and a
 * session token; Consumer asks for all four and journals its Construct and Awake. Each test points
 * the engine at an asset folder, adds project installers before the project context is first
 * built, loads a scene and runs a frame. The journal then shows the order of creation, injection,
 * waking, initializing and disposal across both levels.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "tests/engine/di/DiTestTypes.h"
#include "tests/engine/di/TempAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine::DI;
using DiTests::IGreeter;
using DiTests::Journal;
using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace DiScenario {

// The same id must appear in the installer's WithId and in Consumer's Inject alias, or the token
// does not resolve.
enum class ScenarioIds { Session = 0 };

// A project-wide single: must keep its identity across application reloads.
class ProjectClock : public Engine::IDisposable {
public:
    // Journalled so that a reload can be checked for the absence of this line: a second one would
    // mean the clock had been rebuilt.
    ProjectClock() { Journal().push_back("ProjectClock created"); }
    void Dispose() override { Journal().push_back("ProjectClock disposed"); }
};

// Binds the clock under its own type, which Consumer and SceneService ask for, and under its
// interfaces, which include IDisposable.
class ProjectInstaller : public Installer {
public:
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<ProjectClock>().AsSingle(); }
};

class FixedGreeter : public IGreeter {
public:
    using Inject = Engine::DI::Inject<std::string>;
    explicit FixedGreeter(std::string text) : text(std::move(text)) {}
    std::string Greet() const override { return text; }

private:
    std::string text;
};

// The settings-asset installer of the scene.
class GreetingInstaller : public ScriptableObjectInstaller {
public:
    // Ties the serialized name "greeting" to the private member, so that the asset's value is in
    // place when InstallBindings reads it. Renaming the string here breaks the link with the asset
    // data.
    static void Describe(Engine::TypeDescription<GreetingInstaller>& type) {
        type.Base<ScriptableObjectInstaller>().Field("greeting", &GreetingInstaller::greeting);
    }
    void InstallBindings() override {
        // The loaded text goes straight to FixedGreeter's string parameter, so no string has to be
        // bound in the container, where other classes could pick it up.
        Container().Bind<IGreeter>().To<FixedGreeter>().AsSingle().WithArguments(greeting);
    }

private:
    std::string greeting;
};

// Lives in the scene's container but holds the project's clock. The label comes from the
// installer's arguments and the clock through the parent container, so one constructor draws on
// both levels.
class SceneService : public Engine::IDisposable, public IInitializable {
public:
    using Inject = Engine::DI::Inject<std::string, std::shared_ptr<ProjectClock>>;
    SceneService(std::string label, std::shared_ptr<ProjectClock> clock)
        : label(std::move(label)), clock(std::move(clock)) {}
    void Initialize() override { Journal().push_back("SceneService " + label + " initialized"); }
    void Dispose() override { Journal().push_back("SceneService " + label + " disposed"); }

private:
    std::string label;
    std::shared_ptr<ProjectClock> clock;
};

// The component installer of the scene.
class SceneServicesInstaller : public MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<SceneServicesInstaller>& type) {
        type.Base<MonoInstaller>().Field("label", &SceneServicesInstaller::label);
    }
    void InstallBindings() override {
        Journal().push_back("SceneServicesInstaller installs");
        Container().BindInterfacesAndSelfTo<SceneService>().AsSingle().WithArguments(label);
        // The token is tied to the destruction of this installer, so it is cancelled when the
        // scene goes. The method captures this, so its first resolve must happen while the
        // installer is alive.
        Container()
            .Bind<Engine::CancellationToken>()
            .WithId(ScenarioIds::Session)
            .FromMethod([this] { return GetCancellationTokenOnDestroy(); })
            .AsSingle();
    }

private:
    std::string label;
};

// Gathers one dependency from each source: the settings asset, the project, an id and the
// component installer. The alias must list them in the order of Construct's parameters; it is also
// what carries the id, which the plain CancellationToken parameter cannot express.
class Consumer : public Engine::MonoBehaviour, public Injectable<Consumer> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<IGreeter>, std::shared_ptr<ProjectClock>,
                                      Id<Engine::CancellationToken, ScenarioIds::Session>,
                                      std::shared_ptr<SceneService>>;
    static void Describe(Engine::TypeDescription<Consumer>&) {}
    void Construct(std::shared_ptr<IGreeter> greeter, std::shared_ptr<ProjectClock> clock,
                   Engine::CancellationToken session, std::shared_ptr<SceneService> service) {
        Journal().push_back("Construct " + gameObject().name());
        this->greeter = std::move(greeter);
        this->clock = std::move(clock);
        this->session = session;
        this->service = std::move(service);
    }
    void Awake() override {
        // Uses greeter unchecked, so waking before Construct would crash rather than write a wrong
        // line.
        Journal().push_back("Awake " + gameObject().name() + " hears " + greeter->Greet());
    }

    std::shared_ptr<IGreeter> greeter;
    std::shared_ptr<ProjectClock> clock;
    Engine::CancellationToken session;
    std::shared_ptr<SceneService> service;
};

// An installer component of the project context template.
class ProjectTemplateInstaller : public MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<ProjectTemplateInstaller>&) {}
    void InstallBindings() override { Container().Bind<int>().FromInstance(2024); }
};

} // namespace DiScenario

// These names are what asset files put in "type", as the project template in a test below does
// with DiScenario.ProjectTemplateInstaller. They must match exactly.
ENGINE_TYPE_NAME(DiScenario::GreetingInstaller, "DiScenario.GreetingInstaller")
ENGINE_TYPE_NAME(DiScenario::SceneServicesInstaller, "DiScenario.SceneServicesInstaller")
ENGINE_TYPE_NAME(DiScenario::Consumer, "DiScenario.Consumer")
ENGINE_TYPE_NAME(DiScenario::ProjectTemplateInstaller, "DiScenario.ProjectTemplateInstaller")

using namespace DiScenario;

namespace {

class ContextScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        // Comes before any asset is loaded, since the assets refer to these types by name.
        Engine::TypeRegistry::Register<GreetingInstaller, SceneServicesInstaller, Consumer,
                                       ProjectTemplateInstaller>();
        Contexts::Attach();
    }
    // The main database is global state, so it is cleared to keep one test's asset folder from
    // reaching the next.
    void TearDown() override { Engine::AssetDatabase::SetMain(nullptr); }

    // Uses one database both as the main one and as the source of scenes. Call it before LoadScene
    // for a scene that lives in the assets.
    void UseAssets(const std::filesystem::path& root) {
        database = std::make_shared<Engine::AssetDatabase>(root);
        Engine::AssetDatabase::SetMain(database);
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    }

    // Passes true so that inactive objects are searched too; "Sleeping" could not be found
    // otherwise. Returns null when no name matches.
    static Consumer* ConsumerNamed(const std::string& name) {
        for (Consumer* consumer : GameObject::FindObjectsOfType<Consumer>(true))
            if (consumer->gameObject().name() == name)
                return consumer;
        return nullptr;
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<Engine::AssetDatabase> database;
};

} // namespace

TEST_F(ContextScenario, ASceneContextInjectsBeforeAwakeAndAReloadKeepsTheProjectSingles) {
    UseAssets(std::string(KELMORA_SOURCE_DIR) + "/tests/engine/di/assets");
    // Must come before the project context exists; once it has been built, AddInstaller throws.
    ProjectContext::AddInstaller<ProjectInstaller>();
    Engine::SceneManager::LoadScene("DiScenario");
    // A frame has to pass before the journal is read, as it is expected to reach as far as
    // Initialize.
    runtime.RunFrames(1, 0.02);

    // The project level comes first, then the scene's installers, then both Constructs before any
    // Awake, and Initialize last. "Sleeping" is inactive, so it has a Construct line but no Awake
    // line.
    EXPECT_EQ(Journal(), (Strings{"ProjectClock created", "SceneServicesInstaller installs",
                                  "Construct Consumer", "Construct Sleeping",
                                  "Awake Consumer hears hello arena", "SceneService arena initialized"}));
    Consumer* consumer = ConsumerNamed("Consumer");
    Consumer* sleeping = ConsumerNamed("Sleeping");
    ASSERT_NE(consumer, nullptr);
    ASSERT_NE(sleeping, nullptr);
    EXPECT_EQ(sleeping->greeter, consumer->greeter) << "inactive components are injected too";
    // The clock and token are copied out because the reload replaces the scene that this Consumer
    // belongs to.
    const std::shared_ptr<ProjectClock> clock = consumer->clock;
    const Engine::CancellationToken firstSession = consumer->session;
    EXPECT_FALSE(firstSession.IsCancellationRequested());
    ASSERT_TRUE(ProjectContext::HasInstance());
    EXPECT_TRUE(ProjectContext::Instance().gameObject().scene() == Engine::SceneManager::ProjectScene());
    SceneContext* context = SceneContext::ForScene(Engine::SceneManager::GetSceneAt(0));
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Container().ParentContainer(), ProjectContext::Instance().ContainerPointer());

    // Application reload: the first scene is loaded again in place of every scene.
    Journal().clear();
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetSceneAt(0).name());
    runtime.RunFrames(1, 0.02);
    // The old service is disposed before the new scene installs anything, and no "ProjectClock
    // created" line appears, because the project context outlives the reload.
    EXPECT_EQ(Journal(), (Strings{"SceneService arena disposed", "SceneServicesInstaller installs",
                                  "Construct Consumer", "Construct Sleeping",
                                  "Awake Consumer hears hello arena", "SceneService arena initialized"}));
    EXPECT_TRUE(firstSession.IsCancellationRequested())
        << "the old scene's session token ended with its installer";
    Consumer* reloaded = ConsumerNamed("Consumer");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->clock, clock) << "a project-wide single keeps its identity";
    EXPECT_FALSE(reloaded->session.IsCancellationRequested());
    EXPECT_NE(reloaded->service, nullptr);

    Journal().clear();
    Engine::Application::Quit();
}

TEST_F(ContextScenario, QuittingDisposesTheSceneContextsThenTheProjectContext) {
    UseAssets(std::string(KELMORA_SOURCE_DIR) + "/tests/engine/di/assets");
    ProjectContext::AddInstaller<ProjectInstaller>();
    {
        Engine::EngineRuntime* current = Engine::EngineRuntime::Current();
        ASSERT_EQ(current, &runtime);
    }
    Engine::SceneManager::LoadScene("DiScenario");
    runtime.RunFrames(1, 0.02);
    Journal().clear();
    // Raises the event directly, so its effects can be read on the next line. The scene's service
    // goes first: it holds the project's clock, which must still be usable while the service is
    // disposed.
    Engine::Application::quitting().Invoke();
    EXPECT_EQ(Journal(), (Strings{"SceneService arena disposed", "ProjectClock disposed"}));
    EXPECT_FALSE(ProjectContext::HasInstance());
    EXPECT_FALSE(Contexts::IsAttached());
}

TEST_F(ContextScenario, AContentSceneHangsBelowTheFirstScenesContext) {
    UseAssets(std::string(KELMORA_SOURCE_DIR) + "/tests/engine/di/assets");
    ProjectContext::AddInstaller<ProjectInstaller>();
    // This context has no installers of its own, so whatever it resolves must come from a parent
    // container.
    Engine::SceneManager::RegisterSceneBuilder("Content", [](Engine::Scene scene) {
        GameObject::Create("ContentContext", scene)->AddComponent<SceneContext>();
    });
    Engine::SceneManager::LoadScene("DiScenario");
    runtime.RunFrames(1, 0.02);
    // Additive loading keeps the first scene open; its context is the one the new scene's context
    // takes as parent.
    Engine::SceneManager::LoadScene("Content", Engine::LoadSceneMode::Additive);
    runtime.RunFrames(1, 0.02);
    SceneContext* first = SceneContext::ForScene(Engine::SceneManager::GetSceneByName("DiScenario"));
    SceneContext* content = SceneContext::ForScene(Engine::SceneManager::GetSceneByName("Content"));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Container().ParentContainer(), first->ContainerPointer());
    // The greeter is found one level up, in the first scene's container, where the settings asset
    // bound it.
    EXPECT_EQ(content->Container().Resolve<std::shared_ptr<IGreeter>>()->Greet(), "hello arena");
}

TEST_F(ContextScenario, TheProjectContextIsBuiltFromItsResourcesTemplate) {
    DiTests::TempAssets folder;
    // In the template, monoInstallers refers to the component whose id is 3, so that installer's
    // int 2024 ends up in the project container.
    folder.Write("Resources/ProjectContext.prefab.json",
                 R"({"objects": [{"id": 1, "name": "Project", "components": [
        {"type": "Engine.DI.ProjectContext", "id": 2, "fields": {"monoInstallers": [3]}},
        {"type": "DiScenario.ProjectTemplateInstaller", "id": 3}]}]})");
    UseAssets(folder.Path());
    // Added while no project context exists yet, so it is installed together with the template's
    // own installer.
    ProjectContext::AddInstaller(
        [](DiContainer& container) { container.Bind<std::string>().FromInstance(std::string("code")); });
    // The first use builds the context from the template, which is why the AddInstaller call
    // further down throws.
    ProjectContext& project = ProjectContext::Instance();
    // The object ends up named "ProjectContext", although the template calls it "Project".
    EXPECT_EQ(project.gameObject().name(), "ProjectContext");
    EXPECT_TRUE(project.gameObject().scene() == Engine::SceneManager::ProjectScene());
    EXPECT_EQ(project.Container().Resolve<int>(), 2024);
    EXPECT_EQ(project.Container().Resolve<std::string>(), "code");
    EXPECT_THROW(ProjectContext::AddInstaller<ProjectInstaller>(), Engine::InvalidOperationException);
    // Bindings can be resolved as soon as the context is built, but initialization waits for the
    // next frame.
    EXPECT_FALSE(project.IsInitialized());
    runtime.RunFrames(1, 0.02);
    EXPECT_TRUE(project.IsInitialized());
}

TEST_F(ContextScenario, ASceneWhoseInjectionFailsDoesNotLoadAndSaysWhy) {
    UseAssets(std::string(KELMORA_SOURCE_DIR) + "/tests/engine/di/assets");
    // The context has no installers and no project installer is added, so Consumer's IGreeter has
    // no binding anywhere up the chain.
    Engine::SceneManager::RegisterSceneBuilder("Broken", [](Engine::Scene scene) {
        GameObject::Create("Context", scene)->AddComponent<SceneContext>();
        GameObject::Create("Consumer", scene)->AddComponent<Consumer>();
    });
    // The asynchronous form returns an operation that keeps the failure, so the test can examine
    // it after the frame.
    auto loading = Engine::SceneManager::LoadSceneAsync("Broken");
    runtime.RunFrames(1, 0.02);
    ASSERT_TRUE(loading->isDone());
    ASSERT_NE(loading->error(), nullptr);
    // The error is an exception_ptr, so it is rethrown to read its message; the null check above
    // matters because rethrowing a null one is undefined. An exception of another type would leave
    // this block and fail the test.
    try {
        std::rethrow_exception(loading->error());
    } catch (const InjectionException& failure) {
        EXPECT_NE(failure.Message().find("Unable to resolve 'DiTests.IGreeter'"), std::string::npos)
            << failure.Message();
    }
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Broken").IsValid());
    // Construct journals as well, so an empty journal also shows that the failure came before
    // Consumer received anything.
    EXPECT_TRUE(Journal().empty()) << "no Awake ran";
}
