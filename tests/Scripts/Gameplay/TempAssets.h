#pragma once

#include <filesystem>
#include <string>

namespace GameplayTests {

// A fresh assets folder under the system's temporary folder, removed at the end.
class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path;
};

} // namespace GameplayTests
