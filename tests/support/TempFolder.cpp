/*
 * Makes a folder under a random and counted name, writes test files into it and deletes the whole
 * tree on destruction.
 */
#include "tests/support/TempFolder.h"

#include <atomic>
#include <fstream>
#include <random>

namespace TestSupport {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("kelmora-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed delete through `ignored`; a throw leaving a
    // destructor would end the process.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace TestSupport
