/*
 * Checks what the installer gives to the outer container and which handler chain it builds behind
 * the client. The fixture binds the recording logger, installs a chosen installer with a JSON
 * converter and settings, and then resolves the client by its interface. Requests go to the
 * loopback server, so the chain's make-up is judged by the bytes sent, the decoded reply and the
 * log lines.
 */
#include "engine/di/DiContainer.h"
#include "packages/network-client/Runtime/Connections/IConnectionEvents.h"
#include "packages/network-client/Runtime/MessageHandlers/LogHandler.h"
#include "packages/network-client/Runtime/NetworkClientInstaller.h"
#include "tests/packages/network-client/NetworkClientTest.h"

#include <gtest/gtest.h>

using namespace Kelmora::NetworkClient;
using NetworkClientTests::NetworkClientTest;

namespace {

// The base chain with the log handler added inside it, as derived installers extend it.
class LoggingClientInstaller : public NetworkClientInstaller {
public:
    using NetworkClientInstaller::NetworkClientInstaller;

protected:
    void BindMessageHandlers(Engine::DI::DiContainer& child) override {
        // Decorators added earlier sit further in. The log handler goes first so that the base
        // handlers wrap it; after the base call it would be outermost and see payloads before they
        // are turned into bytes.
        child.Decorate<MessageHandlers::IMessageHandler>().With<MessageHandlers::LogHandler>();
        NetworkClientInstaller::BindMessageHandlers(child);
    }
};

class NetworkClientInstallerTest : public NetworkClientTest {
protected:
    // The container's initializer runs before this body, and the logger belongs to the already
    // built base class, so both exist here. The binding is made before a test calls Install.
    NetworkClientInstallerTest() { container->Bind<Kelmora::Logger::IClientLogger>().FromInstance(logger); }

    template <class TInstaller>
    void Install() {
        container->Install<TInstaller>(std::make_shared<NetworkClientTests::TestJsonConverter>(), settings);
    }

    std::shared_ptr<Engine::DI::DiContainer> container = Engine::DI::DiContainer::Create();
};

} // namespace

TEST_F(NetworkClientInstallerTest, ExportsOnlyTheClientAndItsConnectionEvents) {
    Install<NetworkClientInstaller>();
    auto exported = container->Resolve<std::shared_ptr<INetworkClient>>();
    // Resolving twice must give the same pointer: the client is shared, not made per request.
    EXPECT_EQ(exported, container->Resolve<std::shared_ptr<INetworkClient>>());
    EXPECT_NE(container->Resolve<std::shared_ptr<Connections::IConnectionEvents>>(), nullptr);
    // The handlers, tracker and settings are inner parts of the client, so the outer container
    // must not know them.
    EXPECT_FALSE(container->HasBinding<MessageHandlers::IMessageHandler>());
    EXPECT_FALSE(container->HasBinding<Connections::IConnectionTracker>());
    EXPECT_FALSE(container->HasBinding<INetworkClientSettings>());
}

TEST_F(NetworkClientInstallerTest, TheBaseChainSendsJsonAndDecodesJsonReplies) {
    Install<NetworkClientInstaller>();
    server.Script({200, "{\"coins\":5}", "application/json", {}});
    auto exported = container->Resolve<std::shared_ptr<INetworkClient>>();
    auto handle = Engine::Start(exported->Post(Url("/state"), RequestPayload(Engine::Json{{"level", 3}})).ExecuteAsync<Engine::Json>({}));
    ASSERT_TRUE(Finish(handle));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(handle.Result(), (Engine::Json{{"coins", 5}}));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "{\"level\":3}");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // The base chain holds no log handler, so a successful request leaves the log empty.
    EXPECT_TRUE(logger->lines.empty());
}

TEST_F(NetworkClientInstallerTest, ADerivedInstallerAddsItsHandlersInsideTheBaseOnes) {
    Install<LoggingClientInstaller>();
    server.Script({200, "ok", "text/plain", {}});
    auto exported = container->Resolve<std::shared_ptr<INetworkClient>>();
    auto handle = Engine::Start(exported->Post(Url("/text"), std::string("raw")).ExecuteAsync<std::string>({}));
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(handle.Result(), "ok");
    ASSERT_EQ(logger->lines.size(), 2u);
    // The log handler sees the payload after the string payload handler made it bytes.
    EXPECT_EQ(logger->lines[0], "[LOG] POST request to " + Url("/text") + "\n\nraw\n");
}
