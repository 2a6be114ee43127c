/*
 * Puts itself in place of the debug log handler and turns messages and exceptions into stored text
 * lines that tests can search and count. Nothing is passed on to the earlier handler meanwhile.
 */
#include "tests/support/LogCapture.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

namespace TestSupport {

using namespace Engine;

std::shared_ptr<LogCapture> LogCapture::Install() {
    auto capture = std::make_shared<LogCapture>();
    capture->previous_ = Debug::LogHandler();
    Debug::SetLogHandler(capture);
    return capture;
}

// Does nothing when no earlier handler was stored.
void LogCapture::Uninstall() {
    if (previous_)
        Debug::SetLogHandler(std::move(previous_));
}

void LogCapture::LogFormat(LogType logType, const Object*, std::string_view format,
                           const std::vector<FormatArg>& args) {
    // Formatted at once, so the stored line does not depend on the format view or the arguments
    // after the call.
    lines.emplace_back(logType, FormatArgs(format, args));
}

void LogCapture::LogException(std::exception_ptr exception, const Object*) {
    // Kept under its own type, so counting errors does not include exceptions.
    lines.emplace_back(LogType::Exception, DescribeException(exception));
}

bool LogCapture::Contains(LogType type, const std::string& part) const {
    for (const auto& [lineType, text] : lines)
        if (lineType == type && text.find(part) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    int count = 0;
    for (const auto& line : lines)
        if (line.first == type)
            ++count;
    return count;
}

} // namespace TestSupport
