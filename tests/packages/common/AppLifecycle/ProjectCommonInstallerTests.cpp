/*
 * Boots a small engine whose project context is read from JSON assets on disk, then checks what
 * the common installer binds and which of those objects survive an app reload. The fixture writes
 * the assets to a temporary directory, makes them the main asset database and registers a builder
 * for the scene "Boot". Boot() loads that scene and runs one frame; after that a test resolves
 * services from the project's or the scene's container. Much of this state is static in the
 * engine, so SetUp must be complete before Boot() runs, and TearDown detaches the database again.
 */
#include "packages/common/Runtime/ProjectCommonInstaller.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/AppReloading/IAppReloadingLocker.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/common/Runtime/IFocusService.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Engine::DI::DiContainer;
using Engine::DI::ProjectContext;
using Engine::DI::SceneContext;
using Kelmora::Common::AppLifecycleDispatcher;
using Kelmora::Common::IFocusService;
using Kelmora::Common::ProjectCommonInstaller;
using Kelmora::Common::AppReloading::IAppReloader;
using Kelmora::Common::AppReloading::IAppReloadingLocker;
using Kelmora::Common::Lockable::DoorKeeper;
using Kelmora::Common::Lockable::ILockable;
using Kelmora::Common::VersionCode::IVersionCodeProvider;

constexpr double Frame = 0.02;

// Counts calls instead of keeping a locked flag, so a test can tell one unlock from two and see
// that none has happened yet.
class CountingDoor : public ILockable {
public:
    void Lock() override { ++locks; }
    void Unlock() override { ++unlocks; }
    int locks = 0;
    int unlocks = 0;
};

// Boots like the app: a project context made from Resources/ProjectContext with the common installer,
// and a first scene "Boot" with a scene context.
class ProjectCommonInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes that run side by side out of each
        // other's directories. The removal below clears leftovers of an aborted run that had the
        // same id.
        assets = std::filesystem::temp_directory_path() /
                 ("kelmora-common-installer-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(assets);
        // The monoInstallers entry 3 is the id of the installer component in the same object, and
        // versionCode is the path of the second file below the asset root. Change an id or path at
        // both ends.
        Write("Resources/ProjectContext.prefab.json",
              R"({"objects": [{"id": 1, "name": "Project", "components": [
            {"type": "Engine.DI.ProjectContext", "id": 2, "fields": {"monoInstallers": [3]}},
            {"type": "Kelmora.Common.ProjectCommonInstaller", "id": 3,
             "fields": {"versionCode": "Settings/VersionCodeProvider.asset.json"}}]}]})");
        // The json delimiter is needed: the version text has a closing parenthesis followed by a
        // quote, which would end a plain raw string in the middle of the asset.
        Write(
            "Settings/VersionCodeProvider.asset.json",
            R"json({"type": "Kelmora.Common.VersionCode.VersionCodeProvider", "fields": {"versionCode": "1.2.3 (45)"}})json");

        // Registration, attachment and the main database all come before the first scene load,
        // because the project context is made from a prefab that names its component types as
        // strings.
        Kelmora::Common::CommonTypes::Register();
        Engine::DI::Contexts::Attach();
        database = std::make_shared<Engine::AssetDatabase>(assets);
        Engine::AssetDatabase::SetMain(database);
        Engine::SceneManager::RegisterSceneBuilder("Boot", [this](Engine::Scene scene) {
            ++bootBuilds;
            Engine::GameObject::Create("SceneContext", scene)->AddComponent<SceneContext>();
        });
    }
    void TearDown() override {
        // The static database pointer is cleared before the files go, so it is not left on a
        // deleted directory.
        Engine::AssetDatabase::SetMain(nullptr);
        std::filesystem::remove_all(assets);
    }

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((assets / relative).parent_path());
        std::ofstream(assets / relative) << text;
    }

    // LoadScene only requests the scene and the following frame performs the load, so bootBuilds
    // is 1 and both contexts exist afterwards.
    void Boot() {
        Engine::SceneManager::LoadScene("Boot");
        runtime.RunFrames(1, Frame);
        ASSERT_TRUE(ProjectContext::HasInstance());
    }

    static DiContainer& Project() { return ProjectContext::Instance().Container(); }
    // Looked up anew at each call, since a reload replaces the scene and a context pointer kept
    // from before would be stale.
    static SceneContext* BootContext() { return SceneContext::ForScene(Engine::SceneManager::GetSceneAt(0)); }

    Engine::EngineRuntime runtime;
    std::filesystem::path assets;
    std::shared_ptr<Engine::AssetDatabase> database;
    int bootBuilds = 0;
};

TEST_F(ProjectCommonInstallerTest, BindsTheCommonServicesAsProjectWideSingles) {
    Boot();
    DiContainer& project = Project();

    AppLifecycleDispatcher* dispatcher = project.Resolve<AppLifecycleDispatcher*>();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_TRUE(dispatcher->gameObject().scene() == Engine::SceneManager::ProjectScene());
    EXPECT_EQ(project.Resolve<AppLifecycleDispatcher*>(), dispatcher);
    EXPECT_EQ(project.Resolve<std::shared_ptr<DoorKeeper>>(), project.Resolve<std::shared_ptr<DoorKeeper>>());
    EXPECT_EQ(project.Resolve<std::shared_ptr<IAppReloader>>(),
              project.Resolve<std::shared_ptr<IAppReloader>>());
    EXPECT_EQ(project.Resolve<std::shared_ptr<IAppReloadingLocker>>(),
              project.Resolve<std::shared_ptr<IAppReloadingLocker>>());
    EXPECT_EQ(project.Resolve<std::shared_ptr<IVersionCodeProvider>>()->VersionCode(), "1.2.3 (45)");

    // The scene's container sees the same instances through its parent.
    DiContainer& scene = BootContext()->Container();
    EXPECT_EQ(scene.Resolve<std::shared_ptr<IFocusService>>(),
              project.Resolve<std::shared_ptr<IFocusService>>());
    EXPECT_EQ(scene.Resolve<std::shared_ptr<DoorKeeper>>(), project.Resolve<std::shared_ptr<DoorKeeper>>());
}

// The test starts nothing itself, so the events below are noticed only if booting the project
// context has already started the service.
TEST_F(ProjectCommonInstallerTest, FocusServiceIsStartedByTheProjectContext) {
    Boot();
    auto focus = Project().Resolve<std::shared_ptr<IFocusService>>();
    int lost = 0;
    std::vector<float> regained;
    auto lostSubscription = focus->OnFocusLost().Subscribe([&lost] { ++lost; });
    auto regainedSubscription =
        focus->OnFocusRegained().Subscribe([&regained](float away) { regained.push_back(away); });

    // Focus loss and pause together count as one loss, and the two events that undo them as one
    // return. The time away is that of the single frame in between, so regained holds one value
    // near 4.
    Engine::Application::RaiseApplicationFocus(false);
    Engine::Application::RaiseApplicationPause(true);
    runtime.RunFrames(1, 4.0);
    Engine::Application::RaiseApplicationPause(false);
    Engine::Application::RaiseApplicationFocus(true);
    EXPECT_EQ(lost, 1);
    ASSERT_EQ(regained.size(), 1u);
    EXPECT_NEAR(regained[0], 4.0f, 0.01f);
}

TEST_F(ProjectCommonInstallerTest, ReloadRestartsTheFirstSceneAtTheNextUpdateAndKeepsTheProjectSingles) {
    Boot();
    DiContainer& project = Project();
    const auto projectContainer = ProjectContext::Instance().ContainerPointer();
    const auto reloader = project.Resolve<std::shared_ptr<IAppReloader>>();
    const auto keeper = project.Resolve<std::shared_ptr<DoorKeeper>>();
    const auto focus = project.Resolve<std::shared_ptr<IFocusService>>();
    const auto version = project.Resolve<std::shared_ptr<IVersionCodeProvider>>();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
    // reload.
    Engine::Ref<AppLifecycleDispatcher> dispatcher = project.Resolve<AppLifecycleDispatcher*>();
    Engine::Ref<SceneContext> firstSceneContext = BootContext();
    // The door is declared before the handle that locks it, so it is destroyed later and is still
    // alive when the handle goes, even if an ASSERT leaves the test early.
    CountingDoor door;
    auto held = keeper->Lock(door);
    int lost = 0;
    auto lostSubscription = focus->OnFocusLost().Subscribe([&lost] { ++lost; });

    reloader->Reload();
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(bootBuilds, 1) << "the load is requested in this frame's update";
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(bootBuilds, 2) << "and performed at the start of the next frame";
    runtime.RunFrames(1, Frame);

    EXPECT_FALSE(firstSceneContext) << "scene objects are made anew";
    ASSERT_NE(BootContext(), nullptr);
    // The new scene context hangs below the same project container, not below a rebuilt one.
    EXPECT_EQ(BootContext()->Container().ParentContainer(), projectContainer);
    EXPECT_TRUE(dispatcher);
    EXPECT_EQ(Project().Resolve<AppLifecycleDispatcher*>(), dispatcher.Get());
    EXPECT_EQ(Project().Resolve<std::shared_ptr<IAppReloader>>(), reloader);
    EXPECT_EQ(Project().Resolve<std::shared_ptr<DoorKeeper>>(), keeper);
    EXPECT_EQ(Project().Resolve<std::shared_ptr<IFocusService>>(), focus);
    EXPECT_EQ(BootContext()->Container().Resolve<std::shared_ptr<IVersionCodeProvider>>(), version);

    EXPECT_EQ(door.unlocks, 0) << "locks held across the reload stay";
    held.reset();
    EXPECT_EQ(door.unlocks, 1);
    // One pause must count exactly one loss: 0 would mean the subscription was lost in the reload,
    // 2 that the service subscribed a second time.
    Engine::Application::RaiseApplicationPause(true);
    EXPECT_EQ(lost, 1) << "the focus service is still subscribed, once";
}

// The installer is added by code with its versionCode left unset, and the error must come from
// Install itself, not from a later resolve.
TEST(ProjectCommonInstaller, MissingVersionCodeAssetIsAClearError) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Test");
    auto* installer = Engine::GameObject::Create("Installer")->AddComponent<ProjectCommonInstaller>();
    auto container = DiContainer::Create();
    EXPECT_THROW(container->Install(*installer), Engine::InvalidOperationException);
}

} // namespace
