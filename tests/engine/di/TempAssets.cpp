/*
 * Gives a test an empty directory of its own under the system's temporary path, writes files into
 * it on request and deletes it together with the object.
 */
#include "tests/engine/di/TempAssets.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace DiTests {

TempAssets::TempAssets() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, and the counter separates
    // objects within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("di-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempAssets::~TempAssets() {
    // The error_code overload reports file system errors without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempAssets::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace DiTests
