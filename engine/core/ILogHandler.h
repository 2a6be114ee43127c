#pragma once

#include "engine/core/FormatArg.h"
#include "engine/core/LogType.h"

#include <exception>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

// Receives every line the engine log writes (Engine::Debug). A handler that decorates another keeps a
// pointer to the inner handler and forwards to it; the format text and arguments come unformatted so a
// handler can format them (Engine::FormatArgs) or pass them on as they are.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;

    // `context` is the engine object the message is about, or null.
    virtual void LogFormat(LogType logType, const Object* context, std::string_view format,
                           const std::vector<FormatArg>& args) = 0;
    virtual void LogException(std::exception_ptr exception, const Object* context) = 0;
};

} // namespace Engine
