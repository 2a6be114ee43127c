/*
 * Simulates the app-services start-up: a dependency check that answers through a task, and a
 * default app created on first read. Scripted outcomes wait in a queue, and each check takes the
 * front one when it is called. The crash reporter and analytics write to this object's log.
 */
#include "engine/sdk/AppServicesSdk.h"

#include "engine/core/Exceptions.h"
#include "engine/sdk/SdkRuntimeInstance.h"
#include "engine/tasks/CompletionSource.h"

#include <utility>

namespace Engine::Sdk {

std::string ToString(AppServicesDependencyStatus status) {
    switch (status) {
    case AppServicesDependencyStatus::Available:
        return "Available";
    case AppServicesDependencyStatus::MissingServices:
        return "MissingServices";
    case AppServicesDependencyStatus::OutdatedServices:
        return "OutdatedServices";
    case AppServicesDependencyStatus::DisabledServices:
        return "DisabledServices";
    case AppServicesDependencyStatus::CheckFailed:
        return "CheckFailed";
    }
    return std::to_string(static_cast<int>(status));
}

AppServicesSdk& AppServicesSdk::Current() {
    return RuntimeInstance<AppServicesSdk>();
}

// Both parts keep a reference to log, which is declared before them and so is constructed first
// and destroyed last.
AppServicesSdk::AppServicesSdk() : crashReporting(log), analytics(log) {}

Task<AppServicesDependencyStatus> AppServicesSdk::CheckAndFixDependenciesAsync() {
    log.Add("CheckAndFixDependenciesAsync");
    ++checkCount;
    CheckOutcome outcome;
    if (!scripted.empty()) {
        outcome = std::move(scripted.front());
        scripted.pop_front();
    }
    // The callback queue settles the task later through one of two callbacks: the first delivers
    // the outcome, the second cancels when the queue drops the entry, so a waiting caller is not
    // left hanging.
    CompletionSource<AppServicesDependencyStatus> result;
    callbacks.Schedule(
        [result, outcome]() mutable {
            if (outcome.failure)
                result.TrySetException(outcome.failure);
            else
                result.TrySetResult(outcome.status);
        },
        [result]() mutable { result.TrySetCanceled(); });
    return result.Task();
}

const std::string& AppServicesSdk::DefaultInstance() {
    log.Add("DefaultInstance");
    // An empty name marks the app as not yet created, so repeated reads log a call each but raise
    // the creation count only once.
    if (defaultAppName.empty()) {
        defaultAppName = "[DEFAULT]";
        ++defaultAppCreations;
    }
    return defaultAppName;
}

void AppServicesSdk::ScriptDependencyStatus(AppServicesDependencyStatus status) {
    scripted.push_back(CheckOutcome{status, nullptr});
}

void AppServicesSdk::ScriptDependencyFailure(std::exception_ptr failure) {
    // The check tells a failure from a status by a non-null pointer, so a null here would complete
    // the task normally with CheckFailed.
    if (!failure)
        throw ArgumentNullException("failure");
    scripted.push_back(CheckOutcome{AppServicesDependencyStatus::CheckFailed, std::move(failure)});
}

} // namespace Engine::Sdk
