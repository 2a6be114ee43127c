#pragma once

namespace Kelmora::NetworkClient {

// Registers the package's serialised types (the settings asset) with the asset type registry.
void RegisterNetworkClientTypes();

} // namespace Kelmora::NetworkClient
