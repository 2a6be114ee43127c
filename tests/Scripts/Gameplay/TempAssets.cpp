/*
 * Creates a uniquely named temporary folder, writes text files into it and deletes it on
 * destruction.
 */
#include "tests/Scripts/Gameplay/TempAssets.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace GameplayTests {

TempAssets::TempAssets() {
    // The process id separates concurrent test runs, the counter separates folders within one run.
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("gameplay-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears leftovers from an earlier process with the same id.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempAssets::~TempAssets() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempAssets::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace GameplayTests
