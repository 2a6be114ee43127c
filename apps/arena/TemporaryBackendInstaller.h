#pragma once

// Arena.TemporaryBackendInstaller: the first scene's backend, connection and analytics until the game's
// main installer takes them over. It installs, in order: a client logger whose lines pass straight to
// the engine log; BackendInstaller with the assets of its fields "backendApiSettings" and
// "networkSettings"; the ping client (the plain backend chain with the ping converter, in a child
// container) and PingServiceInstaller; ApplovinAdsInstaller; a logging error handler; the Session token
// (the end of this installer's object); and TemporaryBackendStart, which starts the session, the game's
// analytics and the automatic ping.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "packages/network-client/Runtime/NetworkClientSettings.h"

#include <memory>

namespace Arena {

class TemporaryBackendInstaller final : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<TemporaryBackendInstaller>& type);

    // Throws InvalidOperationException without either settings asset.
    void InstallBindings() override;

private:
    void InstallPingClient();

    std::shared_ptr<Kelmora::Backend::Settings::BackendApiSettings> backendApiSettings;
    std::shared_ptr<Kelmora::NetworkClient::NetworkClientSettings> networkSettings;
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::TemporaryBackendInstaller, "Arena.TemporaryBackendInstaller")
