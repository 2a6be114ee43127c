#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ResourceRequest.h"

#include <memory>
#include <string>

namespace Engine {

// Assets under <assets>/Resources, loaded by path without extension, the way engine scripts load
// them: Resources::Load<GameplaySettings>("Settings/Gameplay") reads
// "Resources/Settings/Gameplay.asset.json" (any "Gameplay.*.json" there). Uses AssetDatabase::Main().
//
// Returns null when no such resource exists or it is not a T; a malformed file throws JsonException
// (naming the file and path). Throws InvalidOperationException when no database is open.
class Resources {
public:
    static std::shared_ptr<Object> Load(const std::string& path);
    // The same load done in the update of a later frame (of any type).
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string path);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
};

} // namespace Engine
