#pragma once

#include <string>

namespace Engine::Content {

// A catalog's record of one asset: its content key and GUID (either finds it), its full type name,
// its path inside the bundle and the bundle's name.
struct CatalogEntry {
    std::string key;
    std::string guid;
    std::string type;
    std::string path;
    std::string bundle;

    bool operator==(const CatalogEntry&) const = default;
};

} // namespace Engine::Content
