#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"
#include "packages/integrations/Runtime/Scripts/IntegrationSettings.h"

#include <memory>
#include <vector>

namespace Kelmora::Integrations {

// Binds the integrations into the installing container:
//   1. each settings asset under its own concrete class (single, from the asset);
//   2. every adapter installer of AdapterInstallers(), in that order, created through the container;
//   3. IIntegrationsInitializer to IntegrationsInitializer (single), and ICrashReportingInitializer to
//      CrashReportingInitializer (single, non-lazy): when the container starts it logs
//      "Инциализация крэш репортов" and starts switching crash reporting on with `token`, without
//      waiting.
// An empty entry in the settings list is a clear error (InvalidOperationException naming its index).
class IntegrationsInstaller : public Engine::DI::Installer {
public:
    IntegrationsInstaller(std::vector<std::shared_ptr<IntegrationSettings>> settings, Engine::CancellationToken token);

    void InstallBindings() override;

private:
    std::vector<std::shared_ptr<IntegrationSettings>> settings;
    Engine::CancellationToken token;
};

} // namespace Kelmora::Integrations

ENGINE_TYPE_NAME(Kelmora::Integrations::IntegrationsInstaller, "Kelmora.Integrations.IntegrationsInstaller")
