#pragma once

#include "engine/assets/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Reading and writing whole JSON files, with errors that name the file.
class JsonFile {
public:
    // Throws FileNotFoundException for a missing file, IOException for one that cannot be read and
    // JsonException (with line and column) for text that is not JSON, holds a number out of range or
    // nests deeper than JsonNesting::MaxDepth; no error of the JSON library itself gets out.
    // `displayName` is the file's name in messages.
    static Json Read(const std::filesystem::path& file, const std::string& displayName);
    static Json Parse(std::string_view text, const std::string& displayName);
    // Writes to a temporary file in the same folder, then renames it over `file`, so a crash never leaves
    // half a file. Creates missing folders. Throws IOException.
    static void WriteAtomically(const std::filesystem::path& file, const Json& document);
};

} // namespace Engine
