#pragma once

#include "engine/assets/Json.h"
#include "engine/assets/WriteMode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class AssetDatabase;
class Object;
struct CloneTable;

// The state of writing objects or an asset: the local ids of the objects being written, and how
// references to things outside them are written (see WriteMode).
class AssetWriter {
public:
    explicit AssetWriter(WriteMode mode = WriteMode::File, const AssetDatabase* database = nullptr);

    WriteMode Mode() const { return mode_; }
    const AssetDatabase* Database() const { return database_; }
    // The table a Clone write fills; null for other modes.
    const std::shared_ptr<CloneTable>& Clone() const { return clone_; }

    void AddLocalObject(const Object* object, std::int64_t id);
    // 0 when the object has no local id here.
    std::int64_t LocalIdOf(const Object* object) const;

    // A reference field's value: null, the target's local id, or (clones) a slot of the clone table.
    // In a file, a reference to an object outside the written objects is written as null, with a warning.
    Json WriteReference(const Object* target);
    // An asset reference: null, the asset's path in the database, or (clones) a slot of the clone table.
    Json WriteAsset(const std::shared_ptr<Object>& asset);

    // A float as the shortest decimal that reads back as the same float; non-finite values as the
    // strings "Infinity", "-Infinity" and "NaN" (JSON has no literals for them).
    static Json Number(float value);
    static Json Number(double value);

private:
    WriteMode mode_;
    const AssetDatabase* database_;
    std::shared_ptr<CloneTable> clone_;
    std::unordered_map<const Object*, std::int64_t> localIds_;
};

} // namespace Engine
