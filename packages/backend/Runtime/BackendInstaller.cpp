#include "packages/backend/Runtime/BackendInstaller.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "packages/analytics/AnalyticsInstaller.h"
#include "packages/analytics/IAnalyticsService.h"
#include "packages/backend/Runtime/Auth/AuthorizationApi.h"
#include "packages/backend/Runtime/Auth/BackendNetworkUtility.h"
#include "packages/backend/Runtime/BackendAuthNetworkClientInstaller.h"
#include "packages/backend/Runtime/BackendJsonConverter.h"
#include "packages/backend/Runtime/BackendNetworkClientInstaller.h"
#include "packages/backend/Runtime/ConfigDelivery/BackendConfigDeliveryApi.h"
#include "packages/backend/Runtime/ConfigDelivery/ConfigDeliveryApi.h"
#include "packages/backend/Runtime/Control/BackendApiControl.h"
#include "packages/backend/Runtime/Control/BackendData.h"
#include "packages/backend/Runtime/Session/BackendSessionApi.h"
#include "packages/backend/Runtime/Session/SessionData.h"
#include "packages/backend/Runtime/Session/SessionDataProvider.h"
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "packages/backend/Runtime/State/BackendStateApi.h"
#include "packages/backend/Runtime/State/StateApi.h"
#include "packages/backend/Runtime/User/UserIdProvider.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"

namespace Kelmora::Backend {

namespace {

using Engine::DI::DiContainer;

// A child whose start-up, per-frame and clean-up hooks run with its parent's.
std::shared_ptr<DiContainer> ChildWithHooks(DiContainer& parent) {
    std::shared_ptr<DiContainer> child = parent.CreateSubContainer();
    child->Bind<Engine::DI::Kernel>().AsCached();
    parent.BindInterfacesTo<Engine::DI::Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();
    return child;
}

template <class T>
void BindStorage(DiContainer& container) {
    using Storage = Common::Storage::PersistentStorage<T>;
    container.Bind<Storage>()
        .FromMethod([] { return std::make_shared<Storage>(Engine::Application::persistentDataPath()); })
        .AsSingle();
}

std::shared_ptr<NetworkClient::IJsonConverter> NewConverter() {
    return std::make_shared<BackendJsonConverter>();
}

} // namespace

BackendInstaller::BackendInstaller(std::shared_ptr<Settings::BackendApiSettings> settings,
                                   std::shared_ptr<NetworkClient::INetworkClientSettings> clientSettings)
    : settings(std::move(settings)), clientSettings(std::move(clientSettings)) {
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
    if (!this->clientSettings)
        throw Engine::ArgumentNullException("clientSettings");
}

void BackendInstaller::InstallBindings() {
    DiContainer& container = Container();
    container.Bind<User::IUserIdProvider>().To<User::UserIdProvider>().AsSingle().IfNotBound();
    container.Bind<Settings::IBackendApiSettings>().FromInstance(settings).AsSingle();

    std::shared_ptr<DiContainer> session = container.CreateSubContainer();
    InstallSession(*session);

    std::shared_ptr<DiContainer> authorization = ChildWithHooks(container);
    InstallAuthorization(*authorization);
    std::shared_ptr<DiContainer> authorizationApi = ChildWithHooks(*authorization);
    authorizationApi->BindInterfacesTo<Auth::AuthorizationApi>().AsSingle();

    std::shared_ptr<DiContainer> authenticated = ChildWithHooks(container);
    InstallAuthenticatedClient(*authenticated, session, authorizationApi);

    std::shared_ptr<DiContainer> api = ChildWithHooks(*authenticated);
    api->BindInterfacesTo<Session::BackendSessionApi>().AsSingle();
    api->BindInterfacesTo<State::StateApi>().AsSingle();
    api->BindInterfacesTo<State::BackendStateApi>().AsSingle();
    api->BindInterfacesTo<ConfigDelivery::ConfigDeliveryApi>().AsSingle();
    api->BindInterfacesTo<ConfigDelivery::BackendConfigDeliveryApi>().AsSingle();
    container.Bind<Session::IBackendSessionApi>().FromSubContainerResolve().ByInstance(api).AsSingle();
    container.Bind<State::IBackendStateApi>().FromSubContainerResolve().ByInstance(api).AsSingle();
    container.Bind<ConfigDelivery::IBackendConfigDeliveryApi>().FromSubContainerResolve().ByInstance(api).AsSingle();

    std::shared_ptr<DiContainer> analytics = ChildWithHooks(*authenticated);
    analytics->Install<Analytics::AnalyticsInstaller>(std::shared_ptr<Analytics::IAnalyticsSettings>(settings));
    container.Bind<Analytics::IAnalyticsService>().FromSubContainerResolve().ByInstance(analytics).AsSingle();

    std::shared_ptr<DiContainer> modeSwitch = ChildWithHooks(container);
    InstallModeSwitch(*modeSwitch);
    container.Bind<Control::IBackendApiControl>().FromSubContainerResolve().ByInstance(modeSwitch).AsSingle();
}

void BackendInstaller::InstallSession(DiContainer& session) const {
    BindStorage<Session::SessionData>(session);
    session.BindInterfacesTo<Session::SessionDataProvider>().AsSingle();
}

void BackendInstaller::InstallAuthorization(DiContainer& authorization) const {
    authorization.Install<BackendNetworkClientInstaller>(NewConverter(), clientSettings);
}

void BackendInstaller::InstallAuthenticatedClient(DiContainer& authenticated, std::shared_ptr<DiContainer> session,
                                                  std::shared_ptr<DiContainer> authorizationApi) const {
    authenticated.Bind<Session::ISessionDataProvider>().FromSubContainerResolve().ByInstance(session).AsSingle();
    authenticated.Bind<Auth::IOAuthStateProvider>().FromSubContainerResolve().ByInstance(session).AsSingle();
    authenticated.Bind<Auth::IAuthorizationApi>().FromSubContainerResolve().ByInstance(authorizationApi).AsSingle();
    authenticated.Bind<Auth::BackendNetworkUtility>().AsSingle();
    authenticated.Install<BackendAuthNetworkClientInstaller>(NewConverter(), clientSettings);
}

void BackendInstaller::InstallModeSwitch(DiContainer& modeSwitch) const {
    modeSwitch.Bind<Settings::BackendApiSettings>().FromInstance(settings).AsSingle();
    modeSwitch.BindInterfacesTo<Control::BackendApiControl>().AsSingle();
    BindStorage<Control::BackendData>(modeSwitch);
}

} // namespace Kelmora::Backend
