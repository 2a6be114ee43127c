#pragma once

#include "engine/core/ILogHandler.h"

namespace Engine {

// The engine's own handler: writes each message to standard error as one line, prefixed by its level:
// "[Info] ", "[Warning] ", "[Error] ", "[Assert] ", or "[Exception] " followed by "Type: message".
// The context object is not printed.
class DefaultLogHandler : public ILogHandler {
public:
    void LogFormat(LogType logType, const Object* context, std::string_view format,
                   const std::vector<FormatArg>& args) override;
    void LogException(std::exception_ptr exception, const Object* context) override;

    // The line LogFormat writes, without the line break.
    static std::string FormatLine(LogType logType, std::string_view format,
                                  const std::vector<FormatArg>& args);
    // The line LogException writes, without the line break.
    static std::string ExceptionLine(std::exception_ptr exception);
};

} // namespace Engine
