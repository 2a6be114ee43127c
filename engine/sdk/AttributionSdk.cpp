/*
 * Simulates an attribution SDK that sends one install report once it is started and not waiting
 * for a customer user id. The calls that can meet those conditions all end in SendWaitingReport,
 * so they may come in either order.
 */
#include "engine/sdk/AttributionSdk.h"

#include "engine/sdk/SdkRuntimeInstance.h"

namespace Engine::Sdk {

AttributionSdk& AttributionSdk::Current() {
    return RuntimeInstance<AttributionSdk>();
}

void AttributionSdk::waitForCustomerUserId(bool wait) {
    log.Add("waitForCustomerUserId", {SdkFlag(wait)});
    waitingForCustomerUserId = wait;
    SendWaitingReport();
}

void AttributionSdk::initSDK(const std::string& devKey, const std::string& appId) {
    log.Add("initSDK", {devKey, appId});
}

void AttributionSdk::setIsDebug(bool isDebug) {
    log.Add("setIsDebug", {SdkFlag(isDebug)});
}

void AttributionSdk::setCustomerUserId(const std::string& id) {
    log.Add("setCustomerUserId", {id});
    customerUserId = id;
    waitingForCustomerUserId = false;
    SendWaitingReport();
}

void AttributionSdk::startSDK() {
    log.Add("startSDK");
    started = true;
    SendWaitingReport();
}

// The report keeps the id known at this moment. With waiting on, startSDK sends nothing and a
// later setCustomerUserId("42") sends "42"; without waiting, startSDK sends at once and a later id
// does not change it.
void AttributionSdk::SendWaitingReport() {
    if (started && !waitingForCustomerUserId && reports.empty())
        reports.push_back(AttributionReport{customerUserId});
}

} // namespace Engine::Sdk
