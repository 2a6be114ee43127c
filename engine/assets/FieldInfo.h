#pragma once

#include "engine/assets/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class AssetReader;
class AssetWriter;

// One serialised field of a registered type. `read` and `write` take a pointer to the most derived
// object of the type that owns this description (base-class fields are wrapped accordingly).
struct FieldInfo {
    std::string name;
    // Names the field had before a rename; files using them still load.
    std::vector<std::string> formerNames;
    std::function<void(void* self, const Json& value, AssetReader& reader)> read;
    std::function<Json(const void* self, AssetWriter& writer)> write;
};

} // namespace Engine
