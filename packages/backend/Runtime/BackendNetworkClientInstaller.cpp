#include "packages/backend/Runtime/BackendNetworkClientInstaller.h"

#include "engine/di/DiContainer.h"
#include "packages/backend/Runtime/Offline/OfflineMessageHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/GzipHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/LogHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/RetryHandler.h"

namespace Kelmora::Backend {

void BackendNetworkClientInstaller::BindMessageHandlers(Engine::DI::DiContainer& child) {
    using namespace NetworkClient::MessageHandlers;
    child.Decorate<IMessageHandler>()
        .With<LogHandler>()
        .With<GzipHandler>()
        .With<RetryHandler>()
        .With<Offline::OfflineMessageHandler>();
    NetworkClientInstaller::BindMessageHandlers(child);
}

} // namespace Kelmora::Backend
