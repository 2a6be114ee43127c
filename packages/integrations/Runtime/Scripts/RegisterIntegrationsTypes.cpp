/*
 * Makes AppsFlyerSettings known to the type registry; another settings asset type needs its own
 * Register call here.
 */
#include "packages/integrations/Runtime/Scripts/RegisterIntegrationsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerSettings.h"

namespace Kelmora::Integrations {

void RegisterIntegrationsTypes() {
    Engine::TypeRegistry::Register<Adapters::AppsFlyer::AppsFlyerSettings>();
}

} // namespace Kelmora::Integrations
