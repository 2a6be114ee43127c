/*
 * Installs the ping bindings into a container filled by hand and checks what can be resolved from
 * it. The container first receives the collaborators, mostly fakes from the fixture, and then the
 * installer runs with the settings. The resolved locker and service are then driven, and the
 * results are read back from those same fakes.
 */
#include "engine/di/DiContainer.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/ping-service/IReloadingLocker.h"
#include "packages/ping-service/PingServiceInstaller.h"
#include "tests/packages/ping-service/PingServiceTest.h"

#include <gtest/gtest.h>

using namespace PingTests;

TEST_F(PingServiceTest, TheInstallerExportsTheServiceAndTheLockerBuiltFromTheInstallingContainer) {
    using namespace Kelmora::PingService;
    auto container = Engine::DI::DiContainer::Create();
    container->Bind<Kelmora::Common::Lockable::DoorKeeper>().AsSingle();
    container->Bind<Kelmora::Common::IFocusService>().FromInstance(focus);
    container->Bind<IErrorHandler>().FromInstance(errorHandler);
    container->Bind<Kelmora::Logger::IClientLogger>().FromInstance(logger);
    container->Bind<Engine::CancellationToken>()
        .WithId(Kelmora::Common::CancellationTokenIds::Session)
        .FromInstance(session.Token());
    container->Bind<Kelmora::NetworkClient::INetworkClient>().FromInstance(PingClient());
    container->Install<PingServiceInstaller>(settings);

    auto service = container->Resolve<std::shared_ptr<IPingService>>();
    EXPECT_EQ(service, container->Resolve<std::shared_ptr<IPingService>>());
    // The settings reach the installer as an argument and are not published in the installing
    // container.
    EXPECT_FALSE(container->HasBinding<IPingUrlSettings>());
    auto locker = container->Resolve<std::shared_ptr<IReloadingLocker>>();
    auto hold = locker->Lock();
    EXPECT_EQ(errorHandler->locks, 1);
    // Dropping the sole hold releases it, with no explicit Dispose.
    hold.reset();
    EXPECT_EQ(errorHandler->unlocks, 1);

    service->RunAutoPing();
    // The immediate handler has noted the URL before RunAutoPing returns, so no frame is run
    // first.
    EXPECT_EQ(immediate->urls, std::vector<std::string>{settings->url});
    service->StopAutoPing();
}
