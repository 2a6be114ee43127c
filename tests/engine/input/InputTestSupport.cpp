/*
 * Swaps in a log handler that keeps lines as text, and prepares the scene and files the input
 * tests run on. LogCaptureScope installs the capture for its lifetime, and tests then search it
 * through Contains.
 */
#include "tests/engine/input/InputTestSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Joystick.h"
#include "engine/input/RegisterInputTypes.h"

#include <fstream>

namespace InputTests {

// Formats at once, so the stored line does not depend on the arguments living on.
void LogCapture::LogFormat(Engine::LogType logType, const Engine::Object*, std::string_view format,
                           const std::vector<Engine::FormatArg>& args) {
    lines.emplace_back(logType, Engine::FormatArgs(format, args));
}

void LogCapture::LogException(std::exception_ptr exception, const Engine::Object*) {
    lines.emplace_back(Engine::LogType::Exception, Engine::DescribeException(exception));
}

// The type must match exactly, the text only in part.
bool LogCapture::Contains(Engine::LogType type, const std::string& part) const {
    for (const auto& [lineType, text] : lines)
        if (lineType == type && text.find(part) != std::string::npos)
            return true;
    return false;
}

LogCaptureScope::LogCaptureScope()
    : previous_(Engine::Debug::LogHandler()), capture_(std::make_shared<LogCapture>()) {
    Engine::Debug::SetLogHandler(capture_);
}

// Nested scopes must end in reverse order, or an older handler comes back too early.
LogCaptureScope::~LogCaptureScope() {
    Engine::Debug::SetLogHandler(previous_);
}

void DirectionProbe::Update() {
    // Needs a Joystick on the same GameObject.
    seen.push_back(GetComponent<Engine::Joystick>()->Direction());
}

void InputTest::SetUp() {
    Engine::RegisterInputTypes();
    Engine::SceneManager::CreateScene("Input");
}

std::filesystem::path InputTest::WriteFile(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = runtime.PersistentDataPath() / relative;
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(file) << text;
    return file;
}

} // namespace InputTests
