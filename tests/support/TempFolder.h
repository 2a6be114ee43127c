#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

// A fresh folder under the system's temporary folder, removed with everything in it when destroyed.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes `text` to `relative` below the folder, creating the folders on the way.
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

} // namespace TestSupport
