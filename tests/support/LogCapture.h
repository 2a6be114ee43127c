/*
 * Declares a log handler that keeps messages in memory for tests to check. Install creates and
 * activates it, and the lines stay readable after Uninstall for as long as the capture is held.
 */
#pragma once

#include "engine/core/ILogHandler.h"
#include "engine/core/LogType.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Collects every log line while installed; puts the previous handler back when uninstalled.
class LogCapture : public Engine::ILogHandler {
public:
    static std::shared_ptr<LogCapture> Install();
    void Uninstall();

    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override;
    void LogException(std::exception_ptr exception, const Engine::Object* context) override;

    // Type and text must match on the same line; an empty part matches any line of the type.
    bool Contains(Engine::LogType type, const std::string& part) const;
    int Count(Engine::LogType type) const;

    std::vector<std::pair<Engine::LogType, std::string>> lines;

private:
    // Set by Install, and keeps the replaced handler alive until it is put back.
    std::shared_ptr<Engine::ILogHandler> previous_;
};

} // namespace TestSupport
