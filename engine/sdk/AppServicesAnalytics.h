#pragma once

#include "engine/sdk/SdkCall.h"

#include <string>

namespace Engine::Sdk {

// The analytics part of the app-services stand-in: the collection switch and the user id.
class AppServicesAnalytics {
public:
    explicit AppServicesAnalytics(SdkCallLog& log) : log(log) {}

    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserId(const std::string& id);

    bool IsCollectionEnabled() const { return collectionEnabled; }
    const std::string& UserId() const { return userId; }

private:
    SdkCallLog& log;
    std::string userId;
    bool collectionEnabled = false;
};

} // namespace Engine::Sdk
