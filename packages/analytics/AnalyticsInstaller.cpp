/*
 * Wires the analytics objects together in a child container, so their bindings stay out of the
 * installing one. The parent then gets just two exports, the service interface and the child's
 * kernel, both resolved from that same child. A new internal class belongs in the child; only what
 * the game itself must resolve needs an export.
 */
#include "packages/analytics/AnalyticsInstaller.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Kernel.h"
#include "packages/analytics/AdvertisingId/AndroidAdvertisingIdProvider.h"
#include "packages/analytics/AnalyticsNetwork.h"
#include "packages/analytics/AnalyticsService.h"

namespace Kelmora::Analytics {

namespace {

template <class T>
void BindStorage(Engine::DI::DiContainer& container) {
    using Storage = Common::Storage::PersistentStorage<T>;
    // The factory reads the data path when the storage is created, not when the binding is made.
    // Each T gives a distinct storage type, so the two bindings do not clash.
    container.Bind<Storage>()
        .FromMethod([] { return std::make_shared<Storage>(Engine::Application::persistentDataPath()); })
        .AsSingle();
}

} // namespace

AnalyticsInstaller::AnalyticsInstaller(std::shared_ptr<IAnalyticsSettings> analyticsSettings)
    : analyticsSettings(std::move(analyticsSettings)) {
    if (!this->analyticsSettings)
        throw Engine::ArgumentNullException("analyticsSettings");
}

void AnalyticsInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    std::shared_ptr<Engine::DI::DiContainer> child = container.CreateSubContainer();
    // The child needs its own kernel to drive the hooks of the objects bound in it; the export
    // below links it to the parent.
    child->Bind<Engine::DI::Kernel>().AsCached();
    child->Bind<IAnalyticsSettings>().FromInstance(analyticsSettings).AsSingle();
    child->Bind<AnalyticsNetwork>().AsSingle();
    child->Bind<KelmoralyticEventDataFactory>().AsSingle();
    child->BindInterfacesAndSelfTo<AnalyticsService>().AsSingle();
    BindStorage<AnalyticsProfile>(*child);
    BindStorage<State::AnalyticsNetworkQueue>(*child);
    child->BindInterfacesTo<AdvertisingId::AndroidAdvertisingIdProvider>().AsSingle();

    // Both exports must use the same child, or the kernel would drive a different service from the
    // one callers resolve.
    container.Bind<IAnalyticsService>().FromSubContainerResolve().ByInstance(child).AsSingle();
    container.BindInterfacesTo<Engine::DI::Kernel>().FromSubContainerResolve().ByInstance(child).AsCached();
}

} // namespace Kelmora::Analytics
