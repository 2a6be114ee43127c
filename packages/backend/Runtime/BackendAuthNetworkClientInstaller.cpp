#include "packages/backend/Runtime/BackendAuthNetworkClientInstaller.h"

#include "engine/di/DiContainer.h"
#include "packages/backend/Runtime/Auth/OAuthDelegate.h"
#include "packages/backend/Runtime/Offline/OfflineMessageHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/GzipHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/LogHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/OAuthMessageHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/RetryHandler.h"

namespace Kelmora::Backend {

void BackendAuthNetworkClientInstaller::BindMessageHandlers(Engine::DI::DiContainer& child) {
    using namespace NetworkClient::MessageHandlers;
    child.Decorate<IMessageHandler>().With<GzipHandler>().With<LogHandler>();
    child.Bind<IOAuthDelegate>().To<Auth::OAuthDelegate>().AsSingle();
    child.Decorate<IMessageHandler>()
        .With<OAuthMessageHandler>()
        .With<RetryHandler>()
        .With<Offline::OfflineMessageHandler>();
    NetworkClientInstaller::BindMessageHandlers(child);
}

} // namespace Kelmora::Backend
