#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Content {

// A catalog's record of one bundle: its file below the remote base URL, its size and MD5 hash (hex),
// and the bundles it needs loaded with it.
struct CatalogBundle {
    std::string name;
    std::string file;
    std::int64_t size = 0;
    std::string hash;
    std::vector<std::string> dependencies;

    bool operator==(const CatalogBundle&) const = default;
};

} // namespace Engine::Content
