#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::Logger {

// Application-flow logging: lines "[LOG] message" and "[ERROR] message" that pass the installed
// log-handler chain. Main thread only.
class IClientLogger {
public:
    virtual ~IClientLogger() = default;

    virtual void Log(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
};

} // namespace Kelmora::Logger

ENGINE_TYPE_NAME(Kelmora::Logger::IClientLogger, "Kelmora.Logger.IClientLogger")
