#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"
#include "packages/network-client/Runtime/NetworkClientSettings.h"
#include "packages/ping-service/IPingUrlSettings.h"

#include <memory>

namespace Game::Connection {

// Binds the connection error handler (IErrorHandler, ILockable: single) in the installing container,
// the ping client in a child container of its own (the backend's network chain with the ping
// converter and `networkSettings`), whose IConnectionEvents and INetworkClient the installing container
// asks for on every resolve, and the ping service with `pingUrlSettings`.
class ConnectionInstaller : public Engine::DI::Installer {
public:
    ConnectionInstaller(std::shared_ptr<Kelmora::NetworkClient::NetworkClientSettings> networkSettings,
                        std::shared_ptr<Kelmora::PingService::IPingUrlSettings> pingUrlSettings);

    void InstallBindings() override;

private:
    std::shared_ptr<Kelmora::NetworkClient::NetworkClientSettings> networkSettings;
    std::shared_ptr<Kelmora::PingService::IPingUrlSettings> pingUrlSettings;
};

} // namespace Game::Connection

ENGINE_TYPE_NAME(Game::Connection::ConnectionInstaller, "Game.Connection.ConnectionInstaller")
