#pragma once

#include "packages/data-storage/Runtime/Versioning/BasePatch.h"

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelmora::DataStorage::Versioning {

// The configured data version and the migration steps (settings asset "DataVersionSettings", create menu
// "Kelmora/Data Storage/Version Settings"). JSON fields "dataVersion" and "patches" (see PatchTypes).
class DataVersionSettings : public Engine::ScriptableObject {
public:
    DataVersionSettings() = default;

    static void Describe(Engine::TypeDescription<DataVersionSettings>& type);

    const std::string& DataVersion() const noexcept { return dataVersion; }
    void SetDataVersion(std::string value) { dataVersion = std::move(value); }
    // Entries may be null (an empty reference in the asset).
    const std::vector<std::shared_ptr<BasePatch>>& Patches() const noexcept { return patches; }
    void SetPatches(std::vector<std::shared_ptr<BasePatch>> value) { patches = std::move(value); }

private:
    std::string dataVersion = "1";
    std::vector<std::shared_ptr<BasePatch>> patches;
};

} // namespace Kelmora::DataStorage::Versioning

ENGINE_TYPE_NAME(Kelmora::DataStorage::Versioning::DataVersionSettings,
                 "Kelmora.DataStorage.Versioning.DataVersionSettings")
