#pragma once

// Engine::Debug: the engine log. Every line goes to one replaceable global handler (ILogHandler); the
// default one, DefaultLogHandler, writes to standard error. Code that wants the lines elsewhere installs
// its own handler and later puts the previous one back:
//
//   auto previous = Engine::Debug::LogHandler();
//   Engine::Debug::SetLogHandler(std::make_shared<MyHandler>(previous));
//   ...
//   Engine::Debug::SetLogHandler(previous);
//
// Log, LogWarning and LogError pass the message as LogFormat(type, context, "{0}", {message}), so a
// handler sees every text line through ILogHandler::LogFormat. An exception thrown by the handler
// (a FormatException for a bad format, say) reaches the caller.

#include "engine/core/FormatArg.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/LogType.h"

#include <concepts>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Object;

namespace DebugDetail {
// Format text for the context-free LogFormat; null is left to the overload taking a context.
template <class T>
concept FormatText = std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>;
} // namespace DebugDetail

class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);

    template <DebugDetail::FormatText Text, class... Args>
    static void LogFormat(LogType logType, const Text& format, const Args&... args) {
        LogFormatArgs(logType, nullptr, std::string_view(format), std::vector<FormatArg>{FormatArg(args)...});
    }
    template <class... Args>
    static void LogFormat(LogType logType, const Object* context, std::string_view format,
                          const Args&... args) {
        LogFormatArgs(logType, context, format, std::vector<FormatArg>{FormatArg(args)...});
    }
    static void LogFormatArgs(LogType logType, const Object* context, std::string_view format,
                              const std::vector<FormatArg>& args);

    // A null exception pointer is ignored.
    static void LogException(std::exception_ptr exception, const Object* context = nullptr);
    // Inside a catch block, logs the caught exception object itself (found through
    // std::current_exception()), so the handler can still rethrow it as its own type. Elsewhere it logs
    // a stand-in carrying the same type name and message.
    static void LogException(const std::exception& exception, const Object* context = nullptr);

    // The current global handler; never null.
    static std::shared_ptr<ILogHandler> LogHandler();
    // Replaces the global handler; null restores the default one.
    static void SetLogHandler(std::shared_ptr<ILogHandler> handler);
    // Puts the default handler (DefaultLogHandler) back.
    static void ResetLogHandler();
};

} // namespace Engine
