#pragma once

#include "engine/sdk/AttributionReport.h"
#include "engine/sdk/SdkCall.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdk {

// Headless stand-in for the install-attribution SDK. Its calls are recorded in order; it sends nothing
// anywhere. It models the first (install) report: the report goes out at startSDK(), unless the SDK
// still waits for a customer user id (waitForCustomerUserId(true) with no id set since); a waiting
// report leaves when setCustomerUserId or waitForCustomerUserId(false) is called. Only the first
// report is modelled, so Reports() holds at most one.
//
//   auto& sdk = Engine::Sdk::AttributionSdk::Current();    // one per engine runtime
//   sdk.waitForCustomerUserId(true); sdk.initSDK(key, app); sdk.startSDK();   // report waits
//   sdk.setCustomerUserId("u-1");                          // report leaves with "u-1"
class AttributionSdk {
public:
    static AttributionSdk& Current();

    void waitForCustomerUserId(bool wait);
    void initSDK(const std::string& devKey, const std::string& appId);
    void setIsDebug(bool isDebug);
    void setCustomerUserId(const std::string& id);
    void startSDK();
    // The started flag: true from startSDK() on.
    bool isInit() const { return started; }

    const std::vector<SdkCall>& Calls() const { return log.Calls(); }
    const SdkCallLog& CallLog() const { return log; }
    const std::vector<AttributionReport>& Reports() const { return reports; }

private:
    void SendWaitingReport();

    SdkCallLog log;
    std::vector<AttributionReport> reports;
    std::optional<std::string> customerUserId;
    bool waitingForCustomerUserId = false;
    bool started = false;
};

} // namespace Engine::Sdk
