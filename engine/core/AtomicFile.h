#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// Replaces a file's content so that a crash at any moment leaves either the old or the new content:
// the bytes go to "<file>.tmp" in the same folder, are flushed to disk, and the temporary file is renamed
// over the file (then the folder is synced so the rename itself lasts). Missing folders are created.
// Failures throw IOException naming the file; the old content is then untouched and no temporary file
// is left behind.
class AtomicFile {
public:
    static void Write(const std::filesystem::path& file, std::string_view bytes);
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
    // The whole content of a file; IOException naming it when it cannot be read.
    static std::string ReadAll(const std::filesystem::path& file);
};

} // namespace Engine
