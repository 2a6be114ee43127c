#pragma once

namespace Kelmora::AddressableAssets {

// Registers the package's serialised types (the settings asset) with the asset type registry.
void RegisterAddressableTypes();

} // namespace Kelmora::AddressableAssets
