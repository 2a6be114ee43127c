/*
 * Moves JSON between files and memory, turning read and parse failures into engine exceptions that
 * carry the caller's display name. Read ends in Parse, so text from disk meets the same checks as
 * text from memory.
 */
#include "engine/assets/JsonFile.h"

#include "engine/assets/JsonNesting.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"

#include <fstream>
#include <sstream>

namespace Engine {

Json JsonFile::Read(const std::filesystem::path& file, const std::string& displayName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw FileNotFoundException("Could not find file '" + displayName + "'.", displayName);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw IOException("Could not read the file '" + displayName + "'.");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw IOException("Could not read the file '" + displayName + "'.");
    return Parse(text.str(), displayName);
}

Json JsonFile::Parse(std::string_view text, const std::string& displayName) {
    // Checked on the raw text, before the parser builds any value from it.
    if (JsonNesting::IsTooDeep(text))
        throw JsonException("not valid JSON: " + JsonNesting::Fault(), {}, displayName);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // The library's text says "parse error at line L, column C: ..." (or "number overflow ..." for a
        // number out of range) after its own tag.
        std::string detail = error.what();
        if (auto tagEnd = detail.find("] ");
            detail.rfind("[json.exception", 0) == 0 && tagEnd != std::string::npos)
            detail = detail.substr(tagEnd + 2);
        throw JsonException("not valid JSON: " + detail, {}, displayName);
    }
}

void JsonFile::WriteAtomically(const std::filesystem::path& file, const Json& document) {
    // The full text is built before the write starts, so a failing dump leaves the existing file
    // untouched.
    AtomicFile::Write(file, document.dump(2) + "\n");
}

} // namespace Engine
