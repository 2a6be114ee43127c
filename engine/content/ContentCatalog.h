#pragma once

#include "engine/assets/Json.h"
#include "engine/content/CatalogBundle.h"
#include "engine/content/CatalogEntry.h"

#include <string>
#include <vector>

namespace Engine::Content {

// A content catalog:
//   {"catalogId": "ArenaContent", "hash": "<md5>",
//    "bundles": [{"name": "ui", "file": "ui.bundle", "size": 1234, "hash": "<md5>", "dependencies": []}],
//    "entries": [{"key": "Windows/Pause", "guid": "...", "type": "Engine.ObjectTemplate",
//                 "path": "UI/Pause.prefab.json", "bundle": "ui"}]}
// "hash" is the MD5 (hex) of the catalog's compact JSON with "hash" set to "". The remote host serves
// the catalog beside "catalog.hash", which holds that hash alone.
class ContentCatalog {
public:
    std::string catalogId;
    std::string hash;
    std::vector<CatalogBundle> bundles;
    std::vector<CatalogEntry> entries;

    // Throws JsonException naming `displayName` and the JSON path: missing or mistyped members, an
    // entry naming an unknown bundle, a bundle depending on an unknown one, a file name that leaves
    // the remote folder.
    static ContentCatalog Parse(const Json& document, const std::string& displayName);
    Json ToJson() const;
    std::string ComputeHash() const;

    const CatalogBundle* FindBundle(const std::string& name) const;

    bool operator==(const ContentCatalog&) const = default;
};

} // namespace Engine::Content
