/*
 * Converts a packed bundle between JSON text and a list of path and document pairs, and looks
 * documents up by path. Parsing checks the shape before it reads each value and stops at the first
 * error, which carries a JSON pointer to the bad place.
 */
#include "engine/content/ContentBundleFile.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/Exceptions.h"

namespace Engine::Content {

ContentBundleFile ContentBundleFile::Parse(const std::string& text, const std::string& displayName) {
    const Json document = JsonFile::Parse(text, displayName);
    // The order of these tests matters: indexing a const Json does not add a missing key, so
    // contains() has to succeed before the value is read.
    if (!document.is_object() || !document.contains("bundle") || !document["bundle"].is_string())
        throw JsonException("expected a bundle name", "/bundle", displayName);
    if (!document.contains("files") || !document["files"].is_array())
        throw JsonException("expected an array of files", "/files", displayName);
    ContentBundleFile bundle;
    bundle.bundle = document["bundle"].get<std::string>();
    const Json& files = document["files"];
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Indexes count from 0, so a bad path in the third file is reported at "/files/2/path".
        const std::string at = "/files/" + std::to_string(i);
        const Json& file = files[i];
        if (!file.is_object() || !file.contains("path") || !file["path"].is_string())
            throw JsonException("expected a file path", at + "/path", displayName);
        if (!file.contains("document") || !file["document"].is_object())
            throw JsonException("expected a document", at + "/document", displayName);
        const std::string path = file["path"].get<std::string>();
        // Normalize may refuse the path itself or return a different one. Both cases end in the
        // catch below, so callers see a JsonException with the file's name and position.
        try {
            // Packed documents stand in for files of the assets folder, so their paths must stay inside it.
            if (AssetDatabase::Normalize(path) != path)
                throw ArgumentException("The path '" + path + "' is not in normal form.", "path");
        } catch (const ArgumentException& bad) {
            throw JsonException(bad.Message(), at + "/path", displayName);
        }
        bundle.files.emplace_back(path, file["document"]);
    }
    return bundle;
}

Json ContentBundleFile::ToJson() const {
    Json document = Json::object();
    document["bundle"] = bundle;
    document["files"] = Json::array();
    for (const auto& [path, content] : files)
        document["files"].push_back({{"path", path}, {"document", content}});
    return document;
}

// Returns the first match, as Parse does not refuse repeated paths. The pointer leads into `files`
// and is valid only until that list changes or is destroyed.
const Json* ContentBundleFile::Find(const std::string& path) const {
    for (const auto& [filePath, content] : files)
        if (filePath == path)
            return &content;
    return nullptr;
}

} // namespace Engine::Content
