/*
 * Turns a log call into one prefixed line on standard error. FormatLine and ExceptionLine build
 * the text without any output, and the two overrides add only the write.
 */
#include "engine/core/DefaultLogHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <cstdio>
#include <string>

namespace Engine {

namespace {

std::string_view Prefix(LogType logType) {
    switch (logType) {
    case LogType::Error:
        return "[Error] ";
    case LogType::Assert:
        return "[Assert] ";
    case LogType::Warning:
        return "[Warning] ";
    case LogType::Log:
        return "[Info] ";
    case LogType::Exception:
        return "[Exception] ";
    }
    // Reached only by a value not listed above, such as one cast from an integer, which is then
    // labelled as plain info.
    return "[Info] ";
}

void WriteLine(std::string line) {
    line += '\n';
    // One write per line so lines from the resolver thread's callers never interleave mid-line.
    std::fwrite(line.data(), 1, line.size(), stderr);
    // Flushing after each line gets it out of the C library's buffer even if the process ends
    // abruptly right afterwards.
    std::fflush(stderr);
}

} // namespace

std::string DefaultLogHandler::FormatLine(LogType logType, std::string_view format,
                                          const std::vector<FormatArg>& args) {
    std::string line(Prefix(logType));
    line += FormatArgs(format, args);
    return line;
}

std::string DefaultLogHandler::ExceptionLine(std::exception_ptr exception) {
    std::string line(Prefix(LogType::Exception));
    line += DescribeException(exception);
    return line;
}

void DefaultLogHandler::LogFormat(LogType logType, const Object*, std::string_view format,
                                  const std::vector<FormatArg>& args) {
    // The whole line is built before output starts, so an exception from formatting leaves no
    // partial line behind.
    WriteLine(FormatLine(logType, format, args));
}

void DefaultLogHandler::LogException(std::exception_ptr exception, const Object*) {
    WriteLine(ExceptionLine(exception));
}

} // namespace Engine
