#pragma once

// How a settings asset stores a patch: null, or {"type": "<full type name>", "data": {<fields>}} for a
// class registered with PatchTypes. An unknown class fails the asset's load with the file and path.

#include "packages/data-storage/Runtime/Versioning/BasePatch.h"

#include "engine/assets/FieldCodec.h"

#include <memory>

template <>
struct Engine::FieldCodec<std::shared_ptr<Kelmora::DataStorage::Versioning::BasePatch>> {
    static void Read(const Json& value, std::shared_ptr<Kelmora::DataStorage::Versioning::BasePatch>& field,
                     AssetReader& reader);
    static Json Write(const std::shared_ptr<Kelmora::DataStorage::Versioning::BasePatch>& field,
                      AssetWriter& writer);
};
