#pragma once

#include "engine/sdk/SdkCall.h"

#include <exception>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Engine::Sdk {

// An exception the crash reporter kept: its type name and message.
struct AppServicesReportedException {
    std::string type;
    std::string message;

    bool operator==(const AppServicesReportedException&) const = default;
};

// The crash-reporting part of the app-services stand-in. It keeps what it is given, whether or not
// collection is enabled (deciding whether to forward is the caller's business), and can echo each line
// and exception to a stream as it arrives.
class AppServicesCrashReporting {
public:
    explicit AppServicesCrashReporting(SdkCallLog& log) : log(log) {}

    // Off until set.
    bool IsCrashlyticsCollectionEnabled() const { return collectionEnabled; }
    void SetCrashlyticsCollectionEnabled(bool enabled);

    void Log(const std::string& text);
    void LogException(std::exception_ptr exception);
    void SetCustomKey(const std::string& key, const std::string& value);
    void SetUserId(const std::string& id);

    const std::vector<std::string>& Lines() const { return lines; }
    const std::vector<AppServicesReportedException>& Exceptions() const { return exceptions; }
    const std::map<std::string, std::string>& CustomKeys() const { return customKeys; }
    const std::string& UserId() const { return userId; }

    // Null stops the echo. The stream must outlive the echo.
    void SetEcho(std::ostream* stream) { echo = stream; }

private:
    SdkCallLog& log;
    std::vector<std::string> lines;
    std::vector<AppServicesReportedException> exceptions;
    std::map<std::string, std::string> customKeys;
    std::string userId;
    std::ostream* echo = nullptr;
    bool collectionEnabled = false;
};

} // namespace Engine::Sdk
