/*
 * Binds the settings assets first, then lets the adapter installers add their bindings, and last
 * binds the two initialisers. Integrations wait for someone to call IIntegrationsInitializer,
 * while crash reporting starts from inside its own factory.
 */
#include "packages/integrations/Runtime/Scripts/IntegrationsInstaller.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/di/DiContainer.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AdapterInstallers.h"
#include "packages/integrations/Runtime/Scripts/CrashReporting/CrashReportingInitializer.h"
#include "packages/integrations/Runtime/Scripts/IntegrationsInitializer.h"

#include <utility>

namespace Kelmora::Integrations {

IntegrationsInstaller::IntegrationsInstaller(std::vector<std::shared_ptr<IntegrationSettings>> settings,
                                             Engine::CancellationToken token)
    : settings(std::move(settings)), token(std::move(token)) {}

void IntegrationsInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    for (std::size_t i = 0; i < settings.size(); ++i) {
        // Entries before the gap are already bound when this throws: with index 2 empty, 0 and 1
        // have been bound.
        if (!settings[i])
            throw Engine::InvalidOperationException(
                Engine::Format("The integration settings list has an empty entry at index {0}.", i));
        settings[i]->BindAsConcreteType(container, settings[i]);
    }
    for (Adapters::AdapterInstallerEntry install : Adapters::AdapterInstallers())
        install(container);

    container.Bind<IIntegrationsInitializer>().To<IntegrationsInitializer>().AsSingle();
    // The factory captures a copy of the token rather than this, so it doesn't depend on the
    // installer still existing when it runs.
    const Engine::CancellationToken reportingToken = token;
    container.Bind<CrashReporting::ICrashReportingInitializer>()
        .FromMethod([reportingToken](Engine::DI::DiContainer& owner) {
            auto initializer = owner.Instantiate<CrashReporting::CrashReportingInitializer>();
            Engine::Debug::Log("Инциализация крэш репортов");
            // Forget lets the factory return the initializer at once, while reporters may still be
            // starting.
            initializer->InitializeAsync(reportingToken).Forget();
            return initializer;
        })
        .AsSingle()
        .NonLazy();
}

} // namespace Kelmora::Integrations
