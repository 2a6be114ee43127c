#pragma once

#include "engine/di/Fwd.h"

#include <vector>

namespace Kelmora::Integrations::Adapters {

// Installs one adapter installer into a container, creating it through that container.
using AdapterInstallerEntry = void (*)(Engine::DI::DiContainer& container);

// Every adapter installer of this package, in installation order: attribution, then app services.
// A new adapter adds its installer here (there is no reflection to find it).
const std::vector<AdapterInstallerEntry>& AdapterInstallers();

} // namespace Kelmora::Integrations::Adapters
