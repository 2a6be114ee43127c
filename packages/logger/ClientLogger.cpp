/*
 * Swaps the engine log's handler for the given chain on construction and puts the earlier one back
 * in Dispose. In between, Log and LogError go through Write straight into the chain, sharing one
 * two-slot buffer. The remaining code works out the handler name for the restore line.
 */
#include "packages/logger/ClientLogger.h"

#include "engine/core/Debug.h"
#include "engine/core/DefaultLogHandler.h"
#include "engine/core/Exceptions.h"
#include "packages/logger/Handlers/ExceptionNotifiableHandler.h"
#include "packages/logger/Handlers/ReleaseLogHandler.h"
#include "packages/logger/MessageSerializer.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <utility>

namespace Kelmora::Logger {

namespace {

constexpr const char* LineFormat = "{0} {1}";

// For handlers of other types: the demangled class name without namespaces or template arguments.
std::string ShortRuntimeName(const Engine::ILogHandler& handler) {
    const char* mangled = typeid(handler).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the mangled name if demangling fails. The text is copied into the string, so
    // the buffer can be freed next; free accepts null.
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    // Template arguments go first because they may contain scopes of their own: "A::B<C::D>"
    // becomes "A::B", then "B". Searching for the last "::" first would leave "D>".
    const std::size_t templateStart = name.find('<');
    if (templateStart != std::string::npos)
        name.erase(templateStart);
    const std::size_t scope = name.rfind("::");
    if (scope != std::string::npos)
        name.erase(0, scope + 2);
    return name;
}

} // namespace

ClientLogger::ClientLogger(std::shared_ptr<MessageSerializer> messageSerializer,
                           std::shared_ptr<Engine::ILogHandler> wrapped)
    : messageSerializer(std::move(messageSerializer)), wrapped(std::move(wrapped)), buffer(2) {
    // Needs this->, since the parameter of the same name has been moved from. Throwing here leaves
    // the engine log untouched.
    if (!this->wrapped)
        throw Engine::ArgumentNullException("wrapped");
    // Must be read before SetLogHandler, or Dispose would restore the chain itself.
    origin = Engine::Debug::LogHandler();
    Engine::Debug::SetLogHandler(this->wrapped);
}

ClientLogger::~ClientLogger() {
    try {
        Dispose();
    } catch (...) {
        // A throwing handler must not take the process down from a destructor.
    }
}

void ClientLogger::Log(const std::string& message) {
    Write(Engine::LogType::Log, "[LOG]", message);
}

void ClientLogger::LogError(const std::string& message) {
    Write(Engine::LogType::Error, "[ERROR]", message);
}

void ClientLogger::Write(Engine::LogType logType, const char* label, const std::string& message) {
    buffer[0] = Engine::FormatArg(label);
    buffer[1] = Engine::FormatArg(message);
    wrapped->LogFormat(logType, nullptr, LineFormat, buffer);
}

void ClientLogger::Dispose() {
    if (disposed)
        return;
    // Set before the work, so the destructor's call after an explicit Dispose does nothing, even
    // if that one threw.
    disposed = true;
    Engine::Debug::SetLogHandler(origin);
    Engine::Debug::Log("[LOG] Default logger restored to " + HandlerTypeName(*origin));
}

std::string ClientLogger::HandlerTypeName(const Engine::ILogHandler& handler) {
    // typeid on a reference gives the runtime class, and the comparisons are exact: a class
    // derived from a listed handler falls through to ShortRuntimeName.
    const std::type_info& type = typeid(handler);
    if (type == typeid(Engine::DefaultLogHandler))
        return "DefaultLogHandler";
    if (type == typeid(Handlers::ReleaseLogHandler))
        return std::string(Engine::TypeName<Handlers::ReleaseLogHandler>());
    if (type == typeid(Handlers::ExceptionNotifiableHandler))
        return std::string(Engine::TypeName<Handlers::ExceptionNotifiableHandler>());
    return ShortRuntimeName(handler);
}

} // namespace Kelmora::Logger
