#pragma once

#include "engine/assets/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::Content {

// A bundle's file: the JSON documents of its assets, by their path in the assets folder.
//   {"bundle": "ui", "files": [{"path": "UI/Pause.prefab.json", "document": {...}}]}
struct ContentBundleFile {
    std::string bundle;
    std::vector<std::pair<std::string, Json>> files;

    // Throws JsonException naming `displayName` for text that is not such a document.
    static ContentBundleFile Parse(const std::string& text, const std::string& displayName);
    Json ToJson() const;
    const Json* Find(const std::string& path) const;
};

} // namespace Engine::Content
