#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Fwd.h"
#include "engine/di/Installer.h"
#include "packages/network-client/Runtime/INetworkClientSettings.h"

#include <memory>

namespace Kelmora::Backend::Settings {
class BackendApiSettings;
}

namespace Kelmora::Backend {

// Builds the backend in a tree of child containers, so each service sees exactly the client it must
// use, and exports to the installing (main) container only what the rest of the system calls:
//   1. IUserIdProvider to UserIdProvider, single, unless one is bound already (a scene's own is kept);
//   2. IBackendApiSettings to the settings asset;
//   3. session child (no hooks): the session's typed storage and SessionDataProvider (ISessionDataProvider,
//      IOAuthStateProvider);
//   4. authorisation child (hooks): the plain client (BackendNetworkClientInstaller, BackendJsonConverter)
//      and, in a child of its own (hooks), IAuthorizationApi to AuthorizationApi;
//   5. authenticated-client child (hooks): the session store, the guard and the authorisation service
//      from their children, BackendNetworkUtility, and the authenticated client
//      (BackendAuthNetworkClientInstaller, BackendJsonConverter);
//   6. backend-API child of it (hooks): the session, state and configuration services; exports
//      IBackendSessionApi, IBackendStateApi and IBackendConfigDeliveryApi;
//   7. analytics child of it (hooks): AnalyticsInstaller with the settings asset; exports IAnalyticsService;
//   8. mode-switch child (hooks): the settings asset, BackendApiControl and the mode's typed storage;
//      exports IBackendApiControl.
// A child with hooks has its own kernel, bound into its parent, so its start-up, per-frame and clean-up
// hooks run with the parent's. The client logger, the focus service, the version code and the Session
// token come from the installing container or its parents.
class BackendInstaller : public Engine::DI::Installer {
public:
    BackendInstaller(std::shared_ptr<Settings::BackendApiSettings> settings,
                     std::shared_ptr<NetworkClient::INetworkClientSettings> clientSettings);

    void InstallBindings() override;

private:
    void InstallSession(Engine::DI::DiContainer& session) const;
    void InstallAuthorization(Engine::DI::DiContainer& authorization) const;
    void InstallAuthenticatedClient(Engine::DI::DiContainer& authenticated, std::shared_ptr<Engine::DI::DiContainer> session,
                                    std::shared_ptr<Engine::DI::DiContainer> authorizationApi) const;
    void InstallModeSwitch(Engine::DI::DiContainer& modeSwitch) const;

    std::shared_ptr<Settings::BackendApiSettings> settings;
    std::shared_ptr<NetworkClient::INetworkClientSettings> clientSettings;
};

} // namespace Kelmora::Backend

ENGINE_TYPE_NAME(Kelmora::Backend::BackendInstaller, "Kelmora.Backend.BackendInstaller")
