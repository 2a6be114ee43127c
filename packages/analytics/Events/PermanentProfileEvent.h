#pragma once

#include "packages/analytics/Events/ProfilePropertiesOptions.h"
#include "packages/analytics/Events/VolatileProfileEvent.h"

#include <optional>
#include <string>

namespace Kelmora::Analytics::Events {

// The body of the profile creation (POST): the volatile facts, the device facts the switches allow
// ("info") and the registration date as decimal Unix milliseconds.
class PermanentProfileEvent : public VolatileProfileEvent {
public:
    // Device facts. A member is written only while its switch is on; "idfa" and "advertising_id" are
    // also left out while unset, the others are written as null then.
    class Info {
    public:
        explicit Info(ProfilePropertiesOptions options = {}) : options(options) {}

        Engine::Json ToJson() const;

        std::optional<std::string> Idfa;
        std::optional<std::string> AdvId;
        std::optional<std::string> AppsflyerDeviceId;
        std::optional<std::string> DeviceId;
        std::optional<std::string> Platform;
        std::optional<std::string> OSVersion;
        std::optional<std::string> DeviceBrand;
        std::optional<std::string> DeviceModel;
        std::optional<std::string> VersionName;
        std::optional<std::string> GameLang;
        std::optional<std::string> DeviceLang;

    private:
        ProfilePropertiesOptions options;
    };

    Engine::Json ToJson() const override;

    Info info;
    std::optional<std::string> registerDate;
};

} // namespace Kelmora::Analytics::Events
