#pragma once

namespace Kelmora::Backend {

// Registers the package's types that data files name (the settings asset and the user-id scene
// installer) with the engine's type registry; call it before scenes or assets that use them load. Safe
// to call again.
void RegisterBackendTypes();

} // namespace Kelmora::Backend
