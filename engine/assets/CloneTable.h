#pragma once

#include "engine/core/ObjectHandle.h"

#include <memory>
#include <vector>

namespace Engine {

class Object;

// What an in-memory copy of live objects (Instantiate of a GameObject) carries besides its JSON:
// the assets its fields hold and the objects outside the copied hierarchy they point at, so the clone
// shares them exactly instead of going through files.
struct CloneTable {
    std::vector<std::shared_ptr<Object>> assets;
    std::vector<ObjectHandle> externals;
};

} // namespace Engine
