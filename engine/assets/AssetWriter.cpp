/*
 * Turns numbers, object references and asset references into JSON in the form the write mode calls
 * for. Saving writes local ids and asset paths, printing writes readable names or paths, and
 * cloning puts outside objects and assets into a table and writes their slots, which AssetReader
 * looks up again. Objects must be registered with AddLocalObject before references to them are
 * written, or they count as outside.
 */
#include "engine/assets/AssetWriter.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/CloneTable.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

template <class F>
Json ShortestNumber(F value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Whole values become integers, so 3.0 is written as 3. Below 1e15 a double holds every whole
    // number exactly, and the cast to int64 cannot overflow.
    if (std::fabs(value) < F(1e15) && value == std::trunc(value))
        return static_cast<std::int64_t>(value);
    // The shortest text that reads back as the same F, stored as the double it spells, so the file
    // shows 0.1 rather than 0.10000000149011612.
    char text[64];
    // to_chars adds no terminator, so result.ptr marks the end for from_chars.
    auto result = std::to_chars(text, text + sizeof(text), value);
    double spelled = 0.0;
    std::from_chars(text, result.ptr, spelled);
    return spelled;
}

std::string NameForPrint(const Object& object) {
    if (auto* component = dynamic_cast<const Component*>(&object))
        return component->gameObject().name();
    return object.name();
}

} // namespace

AssetWriter::AssetWriter(WriteMode mode, const AssetDatabase* database)
    : mode_(mode), database_(database),
      clone_(mode == WriteMode::Clone ? std::make_shared<CloneTable>() : nullptr) {}

void AssetWriter::AddLocalObject(const Object* object, std::int64_t id) {
    localIds_[object] = id;
}

std::int64_t AssetWriter::LocalIdOf(const Object* object) const {
    auto it = localIds_.find(object);
    return it == localIds_.end() ? 0 : it->second;
}

Json AssetWriter::WriteReference(const Object* target) {
    if (target == nullptr)
        return nullptr;
    if (mode_ == WriteMode::Print)
        return NameForPrint(*target);
    // An id of 0 means not registered, which fits the reader, where 0 is no reference.
    if (const std::int64_t id = LocalIdOf(target))
        return id;
    // The first outside object is written as {"$external": 0}, the next as 1. The table keeps
    // handles, which the reader resolves when it builds the copy.
    if (mode_ == WriteMode::Clone) {
        clone_->externals.push_back(target->Handle());
        return Json{{"$external", clone_->externals.size() - 1}};
    }
    Debug::LogWarning("A reference to '" + NameForPrint(*target) +
                      "', which is outside the objects being saved, is saved as null.");
    return nullptr;
}

Json AssetWriter::WriteAsset(const std::shared_ptr<Object>& asset) {
    if (!asset)
        return nullptr;
    if (mode_ == WriteMode::Clone) {
        clone_->assets.push_back(asset);
        return Json{{"$asset", clone_->assets.size() - 1}};
    }
    const std::string path = database_ != nullptr ? database_->PathOf(*asset) : std::string();
    if (mode_ == WriteMode::Print)
        return path.empty() ? asset->name() : path;
    if (path.empty()) {
        Debug::LogWarning("The asset '" + asset->name() +
                          "' was not loaded from a file, so a reference to it is saved as null.");
        return nullptr;
    }
    return path;
}

Json AssetWriter::Number(float value) {
    return ShortestNumber(value);
}

Json AssetWriter::Number(double value) {
    return ShortestNumber(value);
}

} // namespace Engine
