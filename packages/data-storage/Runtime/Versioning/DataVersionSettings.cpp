/*
 * Binds the asset's two JSON fields to members; the codec header must be included here so that the
 * elements of "patches" use its specialisation for shared BasePatch pointers.
 */
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"

#include "packages/data-storage/Runtime/Versioning/BasePatchFieldCodec.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::DataStorage::Versioning {

void DataVersionSettings::Describe(Engine::TypeDescription<DataVersionSettings>& type) {
    type.Field("dataVersion", &DataVersionSettings::dataVersion)
        .Field("patches", &DataVersionSettings::patches);
}

} // namespace Kelmora::DataStorage::Versioning
