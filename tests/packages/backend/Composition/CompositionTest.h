/*
 * Composes the backend and ping services through the dependency container, so that tests get them
 * the way application code does. The constructor prepares the device, clock and settings but
 * builds nothing, which leaves a test free to change them first; Build then binds, installs and
 * starts the kernels, and Resolve and Await work on the result. Fakes are bound as the very
 * objects held in the fields, so a test can read what they recorded directly.
 */
#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/KernelRunner.h"
#include "packages/backend/Runtime/BackendInstaller.h"
#include "packages/backend/Runtime/BackendNetworkClientInstaller.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/Lockable/DoorKeeper.h"
#include "packages/network-client/Runtime/Connections/IConnectionEvents.h"
#include "packages/ping-service/PingServiceInstaller.h"
#include "packages/ping-service/PingServiceJsonConverter.h"
#include "tests/packages/analytics/AnalyticsTest.h"
#include "tests/packages/backend/BackendTest.h"
#include "tests/packages/ping-service/PingFakes.h"

#include <optional>

namespace CompositionTests {

// The first scene's backend as the main installer builds it, on a fake backend in the develop mode
// (device "device-1", local time fixed): the common services as fakes, BackendInstaller, the ping client
// as the connection installer installs it (the plain backend chain with the ping converter in a child,
// exported transient) and PingServiceInstaller; the containers' hooks run through a kernel runner.
class CompositionTest : public TaskTest {
protected:
    CompositionTest() {
        Engine::ApplicationFacts facts = Engine::Application::facts();
        facts.deviceUniqueIdentifier = "device-1";
        Engine::Application::SetFacts(facts);
        Engine::UtcClock::Set(BackendTests::Now);
        settings->developUrl = backend.BaseUrl() + "/{0}";
        settings->loadingMode = BackendTests::LoadingMode::Develop;
        clientSettings->retrySettings = {1, 0};
    }
    // The kernel is empty if the test never called Build. Otherwise it is disposed here, in the
    // destructor's body, while the container, the fakes and the server still exist. The fixed
    // clock is cleared after that, so disposal still runs at Now.
    ~CompositionTest() override {
        if (kernel)
            kernel->Dispose();
        Engine::UtcClock::Set(std::nullopt);
    }

    // Binds the common services (and `bindFirst`), installs everything and starts the kernels.
    void Build(const std::function<void(Engine::DI::DiContainer&)>& bindFirst = {}) {
        using namespace Kelmora;
        // Runs before any other binding, so the installers meet what the test has bound and can
        // keep it.
        if (bindFirst)
            bindFirst(*container);
        container->Bind<Logger::IClientLogger>().FromInstance(logger);
        container->Bind<Common::IFocusService>().FromInstance(focus);
        container->Bind<Common::VersionCode::IVersionCodeProvider>().FromInstance(versionCode);
        container->Bind<Common::Lockable::DoorKeeper>().AsSingle();
        container->Bind<PingService::IErrorHandler>().FromInstance(errorHandler);
        // Bound under an id, so only consumers that ask for the session token get it. Calling
        // Cancel on the `session` field reaches them all.
        container->Bind<Engine::CancellationToken>()
            .WithId(Common::CancellationTokenIds::Session)
            .FromInstance(session.Token());
        container->Install<Backend::BackendInstaller>(settings,
                                                       std::shared_ptr<NetworkClient::INetworkClientSettings>(clientSettings));
        // The ping client gets a child container of its own, so its handlers and converter do not
        // become bindings of the main one.
        auto ping = container->CreateSubContainer();
        ping->Install<Backend::BackendNetworkClientInstaller>(std::make_shared<PingService::PingServiceJsonConverter>(),
                                                             std::shared_ptr<NetworkClient::INetworkClientSettings>(clientSettings));
        // Both exports name the same child, so the events resolved in the main container belong to
        // the chain of the client resolved there, and not to the backend's own clients.
        container->Bind<NetworkClient::Connections::IConnectionEvents>().FromSubContainerResolve().ByInstance(ping).AsTransient();
        container->Bind<NetworkClient::INetworkClient>().FromSubContainerResolve().ByInstance(ping).AsTransient();
        // The same settings object also supplies the ping address, so changing the loading mode or
        // developUrl affects both pings and backend requests.
        container->Install<PingService::PingServiceInstaller>(std::shared_ptr<PingService::IPingUrlSettings>(settings));
        // The runner is created only after the last install, so that it starts with the complete
        // set of bindings.
        kernel.emplace(container);
        kernel->Run();
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return container->Resolve<std::shared_ptr<T>>();
    }
    // Runs frames of `deltaSeconds` each until the task ends. The default of 0 lets tasks proceed
    // without moving time, so waiting does not add to timers or to measured game time.
    template <class T>
    T Await(Engine::Task<T> task, double deltaSeconds = 0.0) {
        auto handle = Engine::Start(std::move(task));
        EXPECT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return handle.IsCompleted(); }, deltaSeconds));
        if constexpr (std::is_void_v<T>)
            handle.Result();
        else
            return std::move(handle.Result());
    }
    // Counts the lines that contain `part`, each of them once. The log type is part of the text
    // here, so it can be matched with a prefix such as "[LOG] ".
    int CountLines(const std::string& part) const {
        int count = 0;
        for (const std::string& line : logger->lines)
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    TestSupport::FakeBackend backend;
    std::shared_ptr<BackendTests::BackendApiSettings> settings = BackendTests::ShippedSettings();
    std::shared_ptr<Kelmora::NetworkClient::NetworkClientSettings> clientSettings =
        std::make_shared<Kelmora::NetworkClient::NetworkClientSettings>();
    std::shared_ptr<PingTests::TimedClientLogger> logger = std::make_shared<PingTests::TimedClientLogger>();
    std::shared_ptr<PingTests::FakeFocusService> focus = std::make_shared<PingTests::FakeFocusService>();
    std::shared_ptr<AnalyticsTests::FixedVersionCode> versionCode = std::make_shared<AnalyticsTests::FixedVersionCode>();
    std::shared_ptr<PingTests::RecordingErrorHandler> errorHandler = std::make_shared<PingTests::RecordingErrorHandler>();
    // Declared before the container, so it is destroyed after it and outlives the bindings that
    // hold its token.
    Engine::CancellationTokenSource session;
    std::shared_ptr<Engine::DI::DiContainer> container = Engine::DI::DiContainer::Create();
    // Declared last and therefore destroyed first, before the container it runs.
    std::optional<Engine::DI::KernelRunner> kernel;
};

} // namespace CompositionTests
