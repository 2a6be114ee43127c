#pragma once

namespace Engine {

// The kind of a log message, numbered as the engine's C# API numbers them.
enum class LogType {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

} // namespace Engine
