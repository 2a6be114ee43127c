/*
 * Routes log text, formatted lines and exceptions to one process-wide ILogHandler. A logging call
 * copies the current handler's shared_ptr under the slot's mutex and runs the handler after the
 * lock is released, so logging from inside a handler does not deadlock. Exceptions given by
 * reference are first turned into an exception_ptr, which leaves the handler a single entry point
 * for exceptions.
 */
#include "engine/core/Debug.h"

#include "engine/core/DefaultLogHandler.h"
#include "engine/core/Exceptions.h"

#include <mutex>
#include <string>
#include <utility>

namespace Engine {

namespace {

// Stands in for an exception logged by reference outside its catch block: it cannot be copied with its
// dynamic type, so it keeps the type's names and message for the log line.
class LoggedException : public Exception {
public:
    LoggedException(std::string typeName, std::string fullTypeName, std::string message)
        : Exception(std::move(message)), typeName(std::move(typeName)),
          fullTypeName(std::move(fullTypeName)) {}
    std::string_view TypeName() const noexcept override { return typeName; }
    std::string_view FullTypeName() const noexcept override { return fullTypeName; }

private:
    std::string typeName;
    std::string fullTypeName;
};

struct HandlerSlot {
    std::mutex mutex;
    std::shared_ptr<ILogHandler> defaultHandler = std::make_shared<DefaultLogHandler>();
    // Members are initialised in declaration order, so this one must stay below defaultHandler,
    // which it copies.
    std::shared_ptr<ILogHandler> current = defaultHandler;
};

HandlerSlot& Slot() {
    // Built on first use, so logging also works during another file's static initialisation.
    static HandlerSlot slot;
    return slot;
}

// The message travels as an argument and not as the format, so braces in the text, such as a
// literal "{0}", are not taken for placeholders.
void LogText(LogType logType, std::string_view message, const Object* context) {
    // The handler is copied out first, so a handler may replace itself while it runs.
    Debug::LogHandler()->LogFormat(logType, context, "{0}", std::vector<FormatArg>{FormatArg(message)});
}

} // namespace

void Debug::Log(std::string_view message, const Object* context) {
    LogText(LogType::Log, message, context);
}

void Debug::LogWarning(std::string_view message, const Object* context) {
    LogText(LogType::Warning, message, context);
}

void Debug::LogError(std::string_view message, const Object* context) {
    LogText(LogType::Error, message, context);
}

void Debug::LogFormatArgs(LogType logType, const Object* context, std::string_view format,
                          const std::vector<FormatArg>& args) {
    LogHandler()->LogFormat(logType, context, format, args);
}

void Debug::LogException(std::exception_ptr exception, const Object* context) {
    if (!exception) {
        return;
    }
    LogHandler()->LogException(std::move(exception), context);
}

void Debug::LogException(const std::exception& exception, const Object* context) {
    std::exception_ptr pointer;
    if (auto current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& caught) {
            if (&caught == &exception) {
                pointer = current;
            }
        } catch (...) {
        }
    }
    if (!pointer) {
        // Only engine exceptions offer a separate short name; for others, such as a
        // std::runtime_error, the short and full names are the same string.
        std::string fullName(ExceptionTypeName(exception));
        std::string shortName = fullName;
        if (const auto* engineException = dynamic_cast<const Exception*>(&exception)) {
            shortName = std::string(engineException->TypeName());
        }
        pointer = std::make_exception_ptr(
            LoggedException(std::move(shortName), std::move(fullName), std::string(exception.what())));
    }
    LogException(pointer, context);
}

std::shared_ptr<ILogHandler> Debug::LogHandler() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.current;
}

void Debug::SetLogHandler(std::shared_ptr<ILogHandler> handler) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.current = handler ? std::move(handler) : slot.defaultHandler;
}

void Debug::ResetLogHandler() {
    SetLogHandler(nullptr);
}

} // namespace Engine
