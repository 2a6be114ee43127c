/*
 * Maps the settings to their asset fields and turns a service entry into a URL for the current
 * mode. The Describe methods tie field names to members, BaseUrl picks the base from loadingMode,
 * and ResolveService joins it with a service's name and endpoint. No URL is cached, so a changed
 * loadingMode takes effect at the next call.
 */
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"


namespace Kelmora::Backend::Settings {

std::string ToString(LoadingMode mode) {
    // Names come from the table in LoadingMode.h, so a new mode needs an entry there; a value of 7
    // comes out as "7".
    for (const auto& entry : Engine::EnumNames<LoadingMode>::entries)
        if (entry.value == mode)
            return std::string(entry.name);
    return std::to_string(static_cast<std::int32_t>(mode));
}

void BackendApiSettings::ServiceResolver::Info::Describe(Engine::TypeDescription<Info>& type) {
    type.Field("name", &Info::name).Field("endpoint", &Info::endpoint);
}

void BackendApiSettings::ServiceResolver::Describe(Engine::TypeDescription<ServiceResolver>& type) {
    type.Field("registration", &ServiceResolver::registration)
        .Field("authorization", &ServiceResolver::authorization)
        .Field("refreshToken", &ServiceResolver::refreshToken)
        .Field("gameState", &ServiceResolver::gameState)
        .Field("versionService", &ServiceResolver::versionService)
        .Field("profileState", &ServiceResolver::profileState)
        .Field("eventState", &ServiceResolver::eventState)
        .Field("statusState", &ServiceResolver::statusState);
}

// The strings are the keys in asset files, so renaming one cuts existing assets off from that
// member.
void BackendApiSettings::Describe(Engine::TypeDescription<BackendApiSettings>& type) {
    type.Field("loadingMode", &BackendApiSettings::loadingMode)
        .Field("developUrl", &BackendApiSettings::developUrl)
        .Field("prereleaseUrl", &BackendApiSettings::prereleaseUrl)
        .Field("productionUrl", &BackendApiSettings::productionUrl)
        .Field("serviceResolver", &BackendApiSettings::serviceResolver)
        .Field("tokenRefreshThreshold", &BackendApiSettings::tokenRefreshThreshold)
        .Field("stateRetrySettings", &BackendApiSettings::stateRetrySettings)
        .Field("cdnUrl", &BackendApiSettings::cdnUrl)
        .Field("pingEventDelay", &BackendApiSettings::pingEventDelay)
        .Field("pingRetrySettings", &BackendApiSettings::pingRetrySettings)
        .Field("profilePropertiesOptions", &BackendApiSettings::profilePropertiesOptions)
        .Field("maxBatchedEvents", &BackendApiSettings::maxBatchedEvents)
        .Field("wakeUpDelayInSecInSec", &BackendApiSettings::wakeUpDelayInSecInSec);
}

const std::string& BackendApiSettings::BaseUrl() const {
    // A static string, because the method returns a reference and OfflineUrl is a plain character
    // pointer: a temporary would be gone before the caller reads it.
    static const std::string offline = OfflineUrl;
    switch (loadingMode) {
    case LoadingMode::Offline:
        return offline;
    case LoadingMode::Develop:
        return developUrl;
    case LoadingMode::Prerelease:
        return prereleaseUrl;
    case LoadingMode::Production:
        return productionUrl;
    }
    // Reached only when loadingMode holds a number outside the enum's four values.
    throw Engine::ArgumentException(Engine::Format("Не найден URL для типа загрузки : {0}", loadingMode));
}

std::string BackendApiSettings::ResolveService(const ServiceResolver::Info& info) const {
    // A base ending in "/{0}" with name "auth" and endpoint "register" gives the path
    // /auth/register; the offline base has no placeholder, so there it is just /register.
    return Engine::Format(BaseUrl(), info.name) + "/" + info.endpoint;
}

} // namespace Kelmora::Backend::Settings
