/*
 * Pins the body and headers of the profile request that a first start sends, under different
 * platform facts and option switches. A test sets the facts and switches, calls FirstStartProfile
 * and compares the recorded request. Volatile facts sit at the top level, while the switches fill
 * the "info" object. The Android tests also cover the advertising id lookup through the platform
 * bridge, where a missing client class is tolerated but a missing player class fails the start.
 */
#include "engine/core/LogType.h"
#include "engine/sdk/PlatformBridge.h"
#include "tests/packages/analytics/AnalyticsTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace AnalyticsTests;

namespace {

class PlayerProfileTest : public AnalyticsTest {
protected:
    // Copies the current facts and changes three of them. The defaults matter: calling it with a
    // platform alone also clears the installer and sets the locale to "en".
    void SetPlatform(const std::string& platform, const std::string& installer = "", const std::string& locale = "en") {
        Engine::ApplicationFacts facts = Engine::Application::facts();
        facts.platform = platform;
        facts.installerName = installer;
        facts.locale = locale;
        Engine::Application::SetFacts(facts);
    }
    // The body and headers of the profile request made by a first start.
    TestSupport::RecordedRequest FirstStartProfile() {
        // Covers the profile, "Game Open" and the playtime event of minute 0.
        Accept(3);
        MakeService();
        Initialize();
        EXPECT_TRUE(Drained());
        // The profile is sent before the events, so it is the first request; at() throws if none
        // arrived.
        return server.Requests().at(0);
    }
};

} // namespace

TEST_F(PlayerProfileTest, WithAllSwitchesOffTheBodyHoldsAnEmptyInfoAndTheVolatileFacts) {
    // The clock is fixed because register_date repeats it, as a string and not a number.
    Engine::UtcClock::Set(1767225600000);
    const auto request = FirstStartProfile();
    Engine::UtcClock::Set(std::nullopt);
    // With no switch on, "info" is still written as an empty object, and the language and versions
    // at the top level do not depend on the switches.
    EXPECT_EQ(Engine::Json::parse(request.body), (Engine::Json{{"payer_type", "NON_PAYER"},
                                                               {"payer_status", "NON_PAYER"},
                                                               {"game_language", "en"},
                                                               {"version_code", "42"},
                                                               {"os_version", "1.0"},
                                                               {"app_version", "0.1.0"},
                                                               {"info", Engine::Json::object()},
                                                               {"register_date", "1767225600000"}}));
    EXPECT_EQ(request.Header("X-Market-Install"), "unknown");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
}

TEST_F(PlayerProfileTest, WithoutALocaleTheGameLanguageIsLeftOut) {
    SetPlatform("LinuxPlayer", "com.android.vending", "");
    analyticsSettings->options.gameLang = true;
    const auto request = FirstStartProfile();
    const Engine::Json body = Engine::Json::parse(request.body);
    EXPECT_FALSE(body.contains("game_language"));
    // The two places treat a missing locale differently: the top level drops the key, while "info"
    // keeps it with null because its switch is on.
    EXPECT_EQ(body["info"], (Engine::Json{{"game_language", nullptr}}));
    EXPECT_EQ(request.Header("X-Market-Install"), "com.android.vending");
}

TEST_F(PlayerProfileTest, EverySwitchOnOutsideTheMobilePlatformsWritesTheDeviceFacts) {
    // A reference into the fake settings, so the assignments below reach the service.
    auto& options = analyticsSettings->options;
    options.idfa = options.idfv = options.advId = options.appsflyerDeviceId = options.deviceId = true;
    options.platform = options.osVersion = options.deviceBrand = options.deviceModel = true;
    options.versionName = options.gameLang = options.deviceLang = options.metadata = true;
    const auto request = FirstStartProfile();
    // Thirteen switches are on but nine keys appear: idfa, idfv, advId and metadata write nothing
    // on this platform.
    EXPECT_EQ(Engine::Json::parse(request.body)["info"],
              (Engine::Json{{"appsflyer_device_id", "Not implemented"},
                            {"device_id", "00000000-0000-0000-0000-000000000000"},
                            {"platform", "LinuxPlayer"},
                            {"os_version", "1.0"},
                            {"device_brand", "Headless"},
                            {"device_model", "PC"},
                            {"version_name", "0.1.0"},
                            {"game_language", "en"},
                            {"device_language", "English"}}));
}

TEST_F(PlayerProfileTest, OnAndroidWithoutTheAdvertisingIdClientTheIdIsEmptyAndTheFailureLogged) {
    SetPlatform("Android");
    analyticsSettings->options.advId = true;
    // This switch is on as well, yet it adds no key on Android; the expected "info" holds just the
    // advertising id.
    analyticsSettings->options.idfa = true;
    // The lookup runs during the start, so the capture has to be installed before it.
    auto capture = TestSupport::LogCapture::Install();
    const auto request = FirstStartProfile();
    capture->Uninstall();
    // The missing client class is logged and turned into an empty id, and the profile is sent all
    // the same.
    EXPECT_EQ(Engine::Json::parse(request.body)["info"], (Engine::Json{{"advertising_id", ""}}));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log,
                                  "Resolving android id failed with exception java.lang.ClassNotFoundException: "
                                  "com.google.android.gms.ads.identifier.AdvertisingIdClient"));
}

TEST_F(PlayerProfileTest, OnAndroidTheAdvertisingIdComesThroughThePlatformBridge) {
    using namespace Engine::Sdk;
    SetPlatform("Android");
    analyticsSettings->options.advId = true;
    // Stands for the object the client class returns; the provider asks it for the id through
    // getId.
    auto info = std::make_shared<PlatformBridgeObject>("com.google.android.gms.ads.identifier.AdvertisingIdClient$Info");
    info->SetMethod("getId", [](const std::vector<PlatformBridgeValue>&) { return PlatformBridgeValue("ad-7"); });
    auto clientClass = std::make_shared<PlatformBridgeObject>(
        Kelmora::Analytics::AdvertisingId::AndroidAdvertisingIdProvider::AdvertisingIdClientClass);
    // The lambda holds its own shared pointer, so the info object lives as long as the registered
    // class needs it.
    clientClass->SetMethod("getAdvertisingIdInfo", [info](const std::vector<PlatformBridgeValue>& arguments) {
        // The lookup passes exactly one argument; its value is not checked here.
        EXPECT_EQ(arguments.size(), 1u);
        return PlatformBridgeValue(info);
    });
    // Registered before the start, because the class is looked up by name while the service
    // initialises.
    PlatformBridge::RegisterClass(clientClass);
    auto capture = TestSupport::LogCapture::Install();
    const auto request = FirstStartProfile();
    capture->Uninstall();
    EXPECT_EQ(Engine::Json::parse(request.body)["info"], (Engine::Json{{"advertising_id", "ad-7"}}));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log, "Resolved android ads id: ad-7"));
}

TEST_F(PlayerProfileTest, WithoutThePlayerActivityTheLookupFailsAndWithItTheProfile) {
    SetPlatform("Android");
    // Unlike the missing client class above, this failure is not turned into an empty id but ends
    // the start. No switch is turned on here, so the start depends on the player class even when
    // the id would not be reported.
    Engine::Sdk::PlatformBridge::RemoveClass(Engine::Sdk::PlatformBridge::PlayerClassName);
    MakeService();
    auto handle = Engine::Start(service->Initialize("u-1", {}));
    ASSERT_TRUE(Finish(handle));
    EXPECT_TRUE(handle.IsFaulted());
    // The failure comes before the profile is sent, which is why no reply was scripted.
    EXPECT_EQ(server.RequestCount(), 0);
}
