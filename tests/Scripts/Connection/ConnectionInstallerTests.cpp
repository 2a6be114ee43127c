/*
 * Installs the connection bindings into a container filled mostly with fakes and checks what comes
 * out. The outer services have to be bound before the installer is added and anything is resolved.
 * The test then follows one handler object through its interfaces and shows that the reloading
 * locker acts on that same object. No frame is run, so this is about wiring and not about
 * behaviour over time.
 */
#include "Scripts/Connection/ConnectionErrorHandler.h"
#include "Scripts/Connection/ConnectionInstaller.h"
#include "tests/Scripts/Connection/ConnectionFakes.h"
#include "tests/packages/ping-service/PingFakes.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/network-client/Runtime/Connections/IConnectionEvents.h"
#include "packages/network-client/Runtime/INetworkClient.h"
#include "packages/ping-service/IPingService.h"
#include "packages/ping-service/IReloadingLocker.h"

#include <gtest/gtest.h>

namespace ConnectionTests {
namespace {

TEST(ConnectionInstaller, BindsTheHandlerAndAsksTheChildForThePingClientOnEveryResolve) {
    using namespace Kelmora;
    // The runtime and scene come first because the window manager below is made as a component on
    // a new game object.
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Connection");
    auto journal = std::make_shared<Journal>();
    // Declared before the container, so it is destroyed after it and the session token outlives
    // whatever was given it.
    Engine::CancellationTokenSource session;
    auto container = Engine::DI::DiContainer::Create();
    container->Bind<Logger::IClientLogger>().FromInstance(std::make_shared<JournalLogger>(journal));
    container->Bind<Common::AppReloading::IAppReloader>().FromInstance(std::make_shared<JournalReloader>(journal));
    container->Bind<Analytics::IAnalyticsService>().FromInstance(std::make_shared<JournalAnalytics>(journal));
    container->Bind<UI::WindowsSystem::WindowManager>().FromNewComponentOnNewGameObject().AsSingle();
    container->Bind<Common::IFocusService>().FromInstance(std::make_shared<PingTests::FakeFocusService>());
    container->Bind<Common::Lockable::DoorKeeper>().AsSingle();
    // Bound under an id, so only a request for the session token gets it and not a request for a
    // plain CancellationToken.
    container->Bind<Engine::CancellationToken>().WithId(Common::CancellationTokenIds::Session).FromInstance(session.Token());
    // The backend's settings, offline by default, as the ping client's chain and the ping service read them.
    auto backendSettings = std::make_shared<Backend::Settings::BackendApiSettings>();
    // The same settings object serves twice: bound here as the backend settings, and passed to the
    // installer below as the ping URL settings. Two separate objects could disagree.
    container->Bind<Backend::Settings::IBackendApiSettings>().FromInstance(backendSettings);
    container->Install<Game::Connection::ConnectionInstaller>(std::make_shared<NetworkClient::NetworkClientSettings>(),
                                                              std::shared_ptr<PingService::IPingUrlSettings>(backendSettings));

    // Resolving twice and comparing pointers tells a shared client from one built anew for each
    // request.
    auto client = container->Resolve<std::shared_ptr<NetworkClient::INetworkClient>>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client, container->Resolve<std::shared_ptr<NetworkClient::INetworkClient>>())
        << "each resolve reaches the child's one ping client";
    EXPECT_NE(container->Resolve<std::shared_ptr<NetworkClient::Connections::IConnectionEvents>>(), nullptr);

    auto handler = container->Resolve<std::shared_ptr<PingService::IErrorHandler>>();
    // Stops the test if another class is bound, which also makes the static casts further down
    // valid.
    ASSERT_NE(std::dynamic_pointer_cast<Game::Connection::ConnectionErrorHandler>(handler), nullptr);
    // The two pointers have different interface types, so one is cast to ILockable first. Equality
    // then means that both bindings lead to one object and not to two handlers with separate lock
    // states.
    EXPECT_EQ(std::dynamic_pointer_cast<Common::Lockable::ILockable>(handler),
              container->Resolve<std::shared_ptr<Common::Lockable::ILockable>>());
    EXPECT_NE(container->Resolve<std::shared_ptr<PingService::IPingService>>(), nullptr);

    // The returned handle stands for the lock, so it has to be kept in a variable; the reset below
    // is what unlocks the handler.
    auto hold = container->Resolve<std::shared_ptr<PingService::IReloadingLocker>>()->Lock();
    EXPECT_TRUE(std::static_pointer_cast<Game::Connection::ConnectionErrorHandler>(handler)->IsLocked())
        << "the reloading lock holds the handler";
    hold.reset();
    EXPECT_FALSE(std::static_pointer_cast<Game::Connection::ConnectionErrorHandler>(handler)->IsLocked());
}

} // namespace
} // namespace ConnectionTests
