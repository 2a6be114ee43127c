/*
 * Makes the integrations package's types and the game's own installer known to the type registry
 * through a single call, package first.
 */
#include "Scripts/Integrations/RegisterIntegrationTypes.h"

#include "Scripts/Integrations/IntegrationsServiceInstaller.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/integrations/Runtime/Scripts/RegisterIntegrationsTypes.h"

namespace Game::Integrations {

void RegisterIntegrationTypes() {
    Kelmora::Integrations::RegisterIntegrationsTypes();
    Engine::TypeRegistry::Register<IntegrationsServiceInstaller>();
}

} // namespace Game::Integrations
