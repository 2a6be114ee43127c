#pragma once

#include "engine/sdk/AppServicesAnalytics.h"
#include "engine/sdk/AppServicesCrashReporting.h"
#include "engine/sdk/AppServicesDependencyStatus.h"
#include "engine/sdk/SdkCall.h"
#include "engine/sdk/SdkCallbackQueue.h"
#include "engine/tasks/Task.h"

#include <deque>
#include <exception>
#include <string>
#include <vector>

namespace Engine::Sdk {

// Headless stand-in for the app-services SDK: its dependency check and default app, its crash reporter
// and its analytics. Every call of the three parts is recorded in one log, in order.
//
// CheckAndFixDependenciesAsync completes from the callback queue (1 frame later by default) with the
// next scripted outcome, Available when none is scripted; a scripted failure fails the task instead.
class AppServicesSdk {
public:
    static AppServicesSdk& Current();

    AppServicesSdk();
    AppServicesSdk(const AppServicesSdk&) = delete;
    AppServicesSdk& operator=(const AppServicesSdk&) = delete;

    Task<AppServicesDependencyStatus> CheckAndFixDependenciesAsync();
    // Reading the default app creates it the first time; gives its name.
    const std::string& DefaultInstance();

    AppServicesCrashReporting& Crashlytics() { return crashReporting; }
    AppServicesAnalytics& Analytics() { return analytics; }

    // Scripting, for tests: outcomes of the next checks, in order.
    void ScriptDependencyStatus(AppServicesDependencyStatus status);
    void ScriptDependencyFailure(std::exception_ptr failure);
    SdkCallbackQueue& Callbacks() { return callbacks; }
    // The engine stops: checks still waiting for their answer end as cancelled.
    void EndOfRuntime() { callbacks.DropAll(); }

    int DependencyCheckCount() const { return checkCount; }
    int DefaultAppCreationCount() const { return defaultAppCreations; }
    const std::vector<SdkCall>& Calls() const { return log.Calls(); }
    const SdkCallLog& CallLog() const { return log; }

private:
    struct CheckOutcome {
        AppServicesDependencyStatus status = AppServicesDependencyStatus::Available;
        std::exception_ptr failure;
    };

    SdkCallLog log;
    SdkCallbackQueue callbacks;
    AppServicesCrashReporting crashReporting;
    AppServicesAnalytics analytics;
    std::deque<CheckOutcome> scripted;
    std::string defaultAppName;
    int checkCount = 0;
    int defaultAppCreations = 0;
};

} // namespace Engine::Sdk
