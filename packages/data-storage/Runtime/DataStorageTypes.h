#pragma once

namespace Kelmora::DataStorage {

// Registers the package's types that data files name (the settings asset and the scene installer) with
// the engine's type registry; call it before scenes or assets that use them load. Safe to call again.
class DataStorageTypes {
public:
    DataStorageTypes() = delete;

    static void Register();
};

} // namespace Kelmora::DataStorage
