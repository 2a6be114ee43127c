/*
 * Records crash-reporting calls in the log it was given and keeps lines, exceptions, keys and the
 * user id for inspection. Exceptions are reduced to type and message on arrival, so the exception
 * objects themselves are not held.
 */
#include "engine/sdk/AppServicesCrashReporting.h"

#include "engine/core/Exceptions.h"

namespace Engine::Sdk {

namespace {

// An exception_ptr can only be inspected by rethrowing it, so the catch clauses sort out the type.
// Engine exceptions give their own type name, other standard ones share "std::exception", and
// anything else has no message to read.
AppServicesReportedException Describe(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Engine::Exception& known) {
        return {std::string(known.FullTypeName()), known.Message()};
    } catch (const std::exception& other) {
        return {"std::exception", other.what()};
    } catch (...) {
        return {"unknown", ""};
    }
}

} // namespace

void AppServicesCrashReporting::SetCrashlyticsCollectionEnabled(bool enabled) {
    log.Add("SetCrashlyticsCollectionEnabled", {SdkFlag(enabled)});
    collectionEnabled = enabled;
}

void AppServicesCrashReporting::Log(const std::string& text) {
    log.Add("Crashlytics.Log", {text});
    lines.push_back(text);
    if (echo != nullptr)
        *echo << "[Crashlytics] " << text << '\n';
}

void AppServicesCrashReporting::LogException(std::exception_ptr exception) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it is refused before Describe and
    // before anything is logged.
    if (!exception)
        throw ArgumentNullException("exception");
    AppServicesReportedException reported = Describe(exception);
    log.Add("Crashlytics.LogException", {reported.type, reported.message});
    if (echo != nullptr)
        *echo << "[Crashlytics] " << reported.type << ": " << reported.message << '\n';
    exceptions.push_back(std::move(reported));
}

void AppServicesCrashReporting::SetCustomKey(const std::string& key, const std::string& value) {
    log.Add("Crashlytics.SetCustomKey", {key, value});
    customKeys[key] = value;
}

void AppServicesCrashReporting::SetUserId(const std::string& id) {
    log.Add("Crashlytics.SetUserId", {id});
    userId = id;
}

} // namespace Engine::Sdk
