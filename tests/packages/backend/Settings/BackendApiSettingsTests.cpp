/*
 * Checks how BackendApiSettings builds a URL from a loading mode and a service entry, and which
 * values it holds by default and in the shipped asset. The mode selects a base address, the
 * service name replaces {0} in that base, and the endpoint follows after a slash. The URL tests
 * share a helper that fills in addresses and services, and then vary the mode. The last two tests
 * take a bare object and the shipped asset, so they see none of the helper's values.
 */
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "tests/packages/backend/BackendTest.h"

#include <gtest/gtest.h>

using BackendTests::BackendApiSettings;
using BackendTests::LoadingMode;

namespace {

// The loading mode is left alone, so a caller gets the default, Offline, until it sets another. No
// two endpoints are equal, so a URL still shows its service when the base has no place for the
// service name.
std::shared_ptr<BackendApiSettings> SettingsWithServices() {
    auto made = std::make_shared<BackendApiSettings>();
    BackendApiSettings& settings = *made;
    settings.developUrl = "http://dev.test/{0}";
    // The placeholder sits mid-path, so code that just appended the service name would be caught:
    // auth and register must give auth/api/register after the host.
    settings.prereleaseUrl = "http://pre.test/{0}/api";
    settings.productionUrl = "https://prod.test";
    settings.serviceResolver.registration = {"auth", "register"};
    settings.serviceResolver.authorization = {"auth", "login"};
    settings.serviceResolver.refreshToken = {"auth", "refresh"};
    settings.serviceResolver.gameState = {"state", "state"};
    settings.serviceResolver.versionService = {"config", "version"};
    settings.serviceResolver.profileState = {"analytics", "profile"};
    settings.serviceResolver.eventState = {"analytics", "events"};
    settings.serviceResolver.statusState = {"status", "ping"};
    return made;
}

} // namespace

TEST(BackendApiSettings, EachModeFormatsItsBaseWithTheServiceNameThenTheEndpoint) {
    struct Case {
        LoadingMode mode;
        std::string registration;
        std::string status;
    };
    const Case cases[] = {
        {LoadingMode::Offline, "http://127.0.0.1/register", "http://127.0.0.1/ping"},
        {LoadingMode::Develop, "http://dev.test/auth/register", "http://dev.test/status/ping"},
        {LoadingMode::Prerelease, "http://pre.test/auth/api/register", "http://pre.test/status/api/ping"},
        // No placeholder: only the endpoints tell the services apart.
        {LoadingMode::Production, "https://prod.test/register", "https://prod.test/ping"},
    };
    const auto made = SettingsWithServices();
    BackendApiSettings& settings = *made;
    // One object goes through all the modes, so a URL kept from the mode before would fail the
    // next case.
    for (const Case& c : cases) {
        settings.SetBackendMode(c.mode);
        EXPECT_EQ(settings.GetRegistrationUrl(), c.registration) << ToString(c.mode);
        EXPECT_EQ(settings.GetStatusUrl(), c.status) << ToString(c.mode);
        // The ping URL is the status service's URL under a second getter.
        EXPECT_EQ(settings.GetPingUrl(), c.status) << ToString(c.mode);
        EXPECT_EQ(settings.IsOfflineMode(), c.mode == LoadingMode::Offline);
    }
}

TEST(BackendApiSettings, OfflineUrlsAreTheLoopbackBaseSlashAndTheEndpoint) {
    const auto made = SettingsWithServices();
    BackendApiSettings& settings = *made;
    // Stops the test at once, since the loopback URLs below hold only if the default mode is
    // Offline.
    ASSERT_EQ(settings.loadingMode, LoadingMode::Offline);
    EXPECT_EQ(settings.GetAuthorizationUrl(), std::string(BackendApiSettings::OfflineUrl) + "/login");
    EXPECT_EQ(settings.GetAccessRefreshUrl(), "http://127.0.0.1/refresh");
    EXPECT_EQ(settings.GetGameStateUrl(), "http://127.0.0.1/state");
    EXPECT_EQ(settings.GetVersionServiceUrl(), "http://127.0.0.1/version");
    EXPECT_EQ(settings.GetEventUrl(), "http://127.0.0.1/events");
    EXPECT_EQ(settings.GetProfileUrl(), "http://127.0.0.1/profile");
    // An id becomes one more path segment; without an id there is no trailing slash.
    EXPECT_EQ(settings.GetProfileUrl("u-7"), "http://127.0.0.1/profile/u-7");
}

TEST(BackendApiSettings, AModeOutsideTheFourFailsWhenAUrlIsNeeded) {
    const auto made = SettingsWithServices();
    BackendApiSettings& settings = *made;
    // This call is outside the try block: an unknown mode is accepted here and fails only when a
    // URL is built from it.
    settings.SetBackendMode(static_cast<LoadingMode>(7));
    try {
        (void)settings.GetEventUrl();
        FAIL() << "no failure";
    } catch (const Engine::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Не найден URL для типа загрузки : 7");
    }
}

TEST(BackendApiSettings, UrlsFollowTheModeAtEveryCall) {
    const auto made = SettingsWithServices();
    BackendApiSettings& settings = *made;
    const std::string offline = settings.GetEventUrl();
    settings.SetBackendMode(LoadingMode::Develop);
    EXPECT_NE(settings.GetEventUrl(), offline);
    EXPECT_EQ(settings.GetEventUrl(), "http://dev.test/analytics/events");
}

TEST(BackendApiSettings, DefaultsAreOfflineWithTheDocumentedTuning) {
    const auto made = std::make_shared<BackendApiSettings>();
    const BackendApiSettings& settings = *made;
    EXPECT_TRUE(settings.IsOfflineMode());
    EXPECT_EQ(settings.TokenRefreshThreshold(), 2000);
    EXPECT_EQ(settings.PingEventDelay(), 10000);
    // A test of the state API relies on this zero default to get a single attempt.
    EXPECT_EQ(settings.StateRetrySettings(), (Kelmora::NetworkClient::RetrySettings{0, 0}));
    EXPECT_EQ(settings.PingRetrySettings(), (Kelmora::NetworkClient::RetrySettings{0, 0}));
    EXPECT_EQ(settings.MaxBatchedEventsCount(), 1);
    EXPECT_EQ(settings.WakeUpDelayInSec(), 3.0f);
}

TEST(BackendApiSettings, ShippedAssetRunsOfflineWithDistinctEndpointsAndALoopbackDevelopBase) {
    const std::shared_ptr<BackendApiSettings> settings = BackendTests::ShippedSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Engine::FullTypeName<BackendApiSettings>(), "Kelmora.Backend.Settings.BackendApiSettings");
    EXPECT_EQ(settings->loadingMode, LoadingMode::Offline);
    // rfind with position 0 can match only at the start, so this is a prefix test; the final colon
    // demands an explicit port.
    EXPECT_EQ(settings->developUrl.rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(settings->TokenRefreshThreshold(), 2000);
    EXPECT_EQ(settings->PingEventDelay(), 10000);
    // Unlike the zero defaults, the asset must carry positive timeouts; their exact values are
    // left open.
    EXPECT_GT(settings->StateRetrySettings().timeoutInSeconds, 0);
    EXPECT_GT(settings->PingRetrySettings().timeoutInSeconds, 0);
    EXPECT_EQ(settings->MaxBatchedEventsCount(), 1);
    EXPECT_EQ(settings->WakeUpDelayInSec(), 3.0f);
    EXPECT_TRUE(settings->ProfilePropertiesOptions().deviceId);
    EXPECT_TRUE(settings->ProfilePropertiesOptions().platform);
    const std::vector<std::string> urls = {settings->GetRegistrationUrl(), settings->GetAuthorizationUrl(),
                                           settings->GetAccessRefreshUrl(), settings->GetGameStateUrl(),
                                           settings->GetVersionServiceUrl(), settings->GetProfileUrl(),
                                           settings->GetEventUrl(),        settings->GetStatusUrl()};
    // A set drops duplicates, so equal sizes mean that all eight URLs differ. Offline URLs leave
    // out the service name, so two services with the same endpoint would collide here.
    const std::set<std::string> distinct(urls.begin(), urls.end());
    EXPECT_EQ(distinct.size(), urls.size());
}
