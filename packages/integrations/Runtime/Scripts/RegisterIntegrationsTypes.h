#pragma once

namespace Kelmora::Integrations {

// Registers the package's settings assets with the type registry.
void RegisterIntegrationsTypes();

} // namespace Kelmora::Integrations
