/*
 * Gives the fuzz harnesses their shared setup, scratch folder and checks. Start must run before
 * the folder is used, since the path is empty until then. A failed check prints its reason and
 * aborts, which is what the fuzzer records as a crash.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/ILogHandler.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace Fuzz {

namespace {

class QuietLog final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, const Engine::Object*, std::string_view,
                   const std::vector<Engine::FormatArg>&) override {}
    void LogException(std::exception_ptr, const Engine::Object*) override {}
};

std::filesystem::path& ScratchPath() {
    static std::filesystem::path path;
    return path;
}

[[noreturn]] void Finding(std::string_view what) {
    // The view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "FUZZ FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace

void Start() {
    static bool started = false;
    if (started)
        return;
    started = true;
    Engine::Debug::SetLogHandler(std::make_shared<QuietLog>());
    // The process id keeps parallel fuzzing processes out of each other's files.
    ScratchPath() = std::filesystem::temp_directory_path() / ("kelmora-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ScratchPath());
    // Exit handlers do not run on abort, so a finding leaves its scratch files behind.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(ScratchPath(), ignored);
    });
}

const std::filesystem::path& Scratch() {
    return ScratchPath();
}

void ResetScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchPath(), ignored);
    std::filesystem::create_directories(ScratchPath());
}

void ExpectCleanRefusal(const std::function<void()>& read) {
    // Handlers are tried in order, so the engine's own family is taken before the general ones.
    try {
        read();
    } catch (const Engine::Exception&) {
        // The clean refusal.
    } catch (const std::exception& escaped) {
        Finding(std::string("a raw error escaped: ") + escaped.what());
    } catch (...) {
        Finding("something that is not an exception escaped");
    }
}

void Expect(bool holds, std::string_view what) {
    if (!holds)
        Finding(what);
}

std::string Text(const std::uint8_t* data, std::size_t size) {
    // The explicit size keeps zero bytes inside the input.
    return std::string(reinterpret_cast<const char*>(data), size);
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The stream closes on return, so the bytes are written out before a reader opens the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace Fuzz
