#pragma once

// Shared by the input tests: a runtime on the manual clock with a scene, a joystick in it, a log
// capture and files in the runtime's fresh data folder.

#include "engine/core/EngineRuntime.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/LogType.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace InputTests {

// Collects every log line while installed; puts the previous handler back when destroyed.
class LogCapture : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override;
    void LogException(std::exception_ptr exception, const Engine::Object* context) override;

    bool Contains(Engine::LogType type, const std::string& part) const;

    std::vector<std::pair<Engine::LogType, std::string>> lines;
};

class LogCaptureScope {
public:
    LogCaptureScope();
    ~LogCaptureScope();
    LogCaptureScope(const LogCaptureScope&) = delete;
    LogCaptureScope& operator=(const LogCaptureScope&) = delete;

    LogCapture& operator*() const { return *capture_; }
    LogCapture* operator->() const { return capture_.get(); }

private:
    std::shared_ptr<Engine::ILogHandler> previous_;
    std::shared_ptr<LogCapture> capture_;
};

// Writes down the joystick's direction in every Update, to show what game code sees in its frame.
class DirectionProbe : public Engine::MonoBehaviour {
public:
    void Update() override;

    std::vector<Engine::Vector2> seen;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Writes `text` to <data folder>/<relative> and returns the full path.
    std::filesystem::path WriteFile(const std::string& relative, const std::string& text) const;

    Engine::EngineRuntime runtime;
    LogCaptureScope log;
};

} // namespace InputTests

ENGINE_TYPE_NAME(InputTests::DirectionProbe, "InputTests.DirectionProbe")
