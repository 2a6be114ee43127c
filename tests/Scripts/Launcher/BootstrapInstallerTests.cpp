/*
 * Checks the bootstrap's installer from the outside: the bindings it makes, the run it starts and
 * the types it registers. The fixture binds the fakes built by BootstrapScenario in a container,
 * so the run gets its services by resolution, where Make hands them over as constructor arguments.
 * The main test installs the installer, builds a kernel runner over the container and steps frames
 * until the run has released its lock. The result is read from the journal the fakes share and
 * from the container itself.
 */
#include "Scripts/Launcher/BootstrapInstaller.h"
#include "Scripts/Launcher/RegisterLauncherTypes.h"
#include "tests/Scripts/Launcher/BootstrapScenario.h"

#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInitializable.h"
#include "engine/di/KernelRunner.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionController.h"

#include <gtest/gtest.h>

namespace LauncherTests {
namespace {

using Game::Launcher::Bootstrap;
using Game::Launcher::BootstrapInstaller;

// The first scene's container with the journal's fakes bound in place of the services the run needs,
// and the bootstrap's installer as a component.
class BootstrapInstallerTest : public BootstrapScenario {
public:
    void SetUp() override {
        // Must come before the bindings: the data store, locker, loading controller, scene loader
        // and window manager are created there, and FromInstance would otherwise be given null
        // pointers.
        BootstrapScenario::SetUp();
        using namespace Kelmora;
        container->Bind<PingService::IErrorHandler>().FromInstance(errorHandler);
        container->Bind<Common::AppReloading::IAppReloader>().FromInstance(reloader);
        container->Bind<Logger::IClientLogger>().FromInstance(logger);
        container->Bind<PingService::IReloadingLocker>().FromInstance(locker);
        // Bound without the journal wrapper that Make puts around it, so a test here can't look
        // for the wrapper's entries.
        container->Bind<DataStorage::Versioning::IDataVersionController>().FromInstance(
            std::make_shared<DataStorage::Versioning::DataVersionController>(dataStorage, versionSettings));
        container->Bind<DataStorage::IDataStorage>().FromInstance(dataStorage);
        container->Bind<Common::Storage::PersistentStorageManager>().FromInstance(storageManager);
        container->Bind<PingService::IPingService>().FromInstance(ping);
        container->Bind<Game::Storage::IGameStorage>().FromInstance(gameStorage);
        container->Bind<Game::Settings::ISettings>().FromInstance(settingsService);
        container->Bind<UI::WindowsSystem::WindowManager>().FromInstance(windows);
        container->Bind<Backend::Session::IBackendSessionApi>().FromInstance(sessionApi);
        container->Bind<Integrations::IIntegrationsInitializer>().FromInstance(integrations);
        container->Bind<Game::Analytics::IMainAnalyticEventsSender>().FromInstance(analytics);
        container->Bind<Game::Loading::ILoadingUIController>().FromInstance(loading);
        container->Bind<Ads::IAdsService>().FromInstance(ads);
        container->Bind<Backend::User::IUserIdProvider>().FromInstance(users);
        container->Bind<Game::Loading::SceneLoader>().FromInstance(sceneLoader);
        // Bound under an id, and from the same session as the token the scene loader was built
        // with, so one Cancel reaches both.
        container->Bind<Engine::CancellationToken>()
            .WithId(Common::CancellationTokenIds::Session)
            .FromInstance(session.Token());
        installer = Engine::GameObject::Create("Bootstrap")->AddComponent<BootstrapInstaller>();
    }
    void TearDown() override {
        // Taken down from the outside in: the runner, then the container it was built over, then
        // the base fixture whose parts the bindings refer to.
        runner.reset();
        container.reset();
        BootstrapScenario::TearDown();
    }

    std::shared_ptr<Engine::DI::DiContainer> container = Engine::DI::DiContainer::Create();
    BootstrapInstaller* installer = nullptr;
    std::unique_ptr<Engine::DI::KernelRunner> runner;
};

TEST_F(BootstrapInstallerTest, StartingTheContainerStartsTheRunOnceThoughNothingAsksForBootstrap) {
    gameStorage->accepted = true;
    adsSettings->timeoutMS = 2500;
    installer->SetAdsSettings(adsSettings);
    container->Install(*installer);
    EXPECT_FALSE(container->HasBinding<Bootstrap>()) << "the bootstrap is bound in the child only";
    EXPECT_FALSE(container->HasBinding<Kelmora::Ads::Applovin::ApplovinAdsSettings>())
        << "the ads settings reach it only as an argument";
    // Installing has only set up bindings so far; any entry here would mean the run began before
    // the runner did.
    EXPECT_TRUE(journal->empty());

    runner = std::make_unique<Engine::DI::KernelRunner>(container);
    runner->Run();
    // Counted before a frame is stepped, so the first line has to be written inside Run itself.
    EXPECT_EQ(Count("log: Старт инициализации"), 1);
    ASSERT_TRUE(RunUntil([&] { return Ended(); }));
    // Extra frames after the end give a second start the chance to show up in the count below.
    runtime.RunFrames(3, Step);

    EXPECT_EQ(Count("log: Старт инициализации"), 1);
    // Though Bootstrap has no binding in this container, exactly one initializable resolves from
    // it, and that is what lets the runner start the run.
    EXPECT_EQ(container->Resolve<std::vector<std::shared_ptr<Engine::DI::IInitializable>>>().size(), 1u);
    ASSERT_NE(ads->lastConfig, nullptr);
    EXPECT_EQ(ads->lastConfig->TimeoutMS(), 2500) << "built from the installer's asset";
    EXPECT_EQ(Location(), "Menu");
}

TEST_F(BootstrapInstallerTest, WithoutItsAdsSettingsItRefusesToInstall) {
    // SetUp never calls SetAdsSettings, so the installer still lacks its asset here.
    EXPECT_THROW(container->Install(*installer), Engine::InvalidOperationException);
}

TEST(RegisterLauncherTypes, RegistersTheInstallerWithItsOneField) {
    Game::Launcher::RegisterLauncherTypes();
    const Engine::TypeInfo* installerType = Engine::TypeRegistry::Find("Game.Launcher.BootstrapInstaller");
    ASSERT_NE(installerType, nullptr);
    ASSERT_EQ(installerType->Fields().size(), 1u);
    EXPECT_EQ(installerType->Fields()[0].name, "adsSettings");
    // The settings asset's type and the terms window must be found by their full names too, not
    // just the installer.
    EXPECT_NE(Engine::TypeRegistry::Find("Kelmora.Ads.Applovin.ApplovinAdsSettings"), nullptr);
    EXPECT_NE(Engine::TypeRegistry::Find("Game.Launcher.EULA.EULAWindow"), nullptr);
}

} // namespace
} // namespace LauncherTests
