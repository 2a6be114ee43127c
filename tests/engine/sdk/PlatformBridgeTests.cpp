#include "engine/core/EngineRuntime.h"
#include "engine/sdk/PlatformBridge.h"
#include "engine/sdk/PlatformBridgeException.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Engine::Sdk;

namespace {

// Returns the message of a bridge failure, or a fixed text if the call succeeds, so one comparison
// covers both. Exceptions of other types pass through and fail the test.
std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const PlatformBridgeException& failure) {
        return failure.Message();
    }
    return "no failure";
}

} // namespace

TEST(PlatformBridge, ByDefaultOnlyThePlayerClassWithItsActivityIsThere) {
    Engine::EngineRuntime runtime;
    auto player = PlatformBridge::FindClass(PlatformBridge::PlayerClassName);
    const PlatformBridgeValue activity = player->GetField(PlatformBridge::CurrentActivityField);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<PlatformBridgeObject>>(activity));
    EXPECT_EQ(FailureOf([] { PlatformBridge::FindClass("com.google.android.gms.ads.identifier.AdvertisingIdClient"); }),
              "java.lang.ClassNotFoundException: com.google.android.gms.ads.identifier.AdvertisingIdClient");
}

TEST(PlatformBridge, MissingMembersAndValuesOfTheWrongKindFailWithThePlatformsText) {
    PlatformBridgeObject object("com.example.Thing");
    // Returns an empty value, which CallText reads as an empty string and not as a failure.
    object.SetMethod("count", [](const std::vector<PlatformBridgeValue>&) { return PlatformBridgeValue(); });
    object.SetMethod("self", [](const std::vector<PlatformBridgeValue>&) { return PlatformBridgeValue("text"); });
    EXPECT_EQ(FailureOf([&] { object.GetField("missing"); }), "java.lang.NoSuchFieldError: missing");
    EXPECT_EQ(FailureOf([&] { object.Call("missing"); }), "java.lang.NoSuchMethodError: missing");
    EXPECT_EQ(object.CallText("count"), "");
    // The method exists but gives text, so the failure is about the missing object and not the
    // missing method.
    EXPECT_EQ(FailureOf([&] { object.CallObject("self"); }), "java.lang.NullPointerException: self gives no object");
}

TEST(PlatformBridge, RegisteredClassesAnswerCallsAndTheRegistryResetsWithTheRuntime) {
    {
        Engine::EngineRuntime runtime;
        auto client = std::make_shared<PlatformBridgeObject>("com.example.Client");
        client->SetMethod("echo", [](const std::vector<PlatformBridgeValue>& arguments) { return arguments.at(0); });
        PlatformBridge::RegisterClass(client);
        EXPECT_EQ(PlatformBridge::FindClass("com.example.Client")->CallText("echo", {std::string("hi")}), "hi");
        // Removes a default class, to show that the reset restores what was taken out as well as
        // dropping what was added.
        PlatformBridge::RemoveClass(PlatformBridge::PlayerClassName);
    }
    Engine::EngineRuntime next;
    EXPECT_EQ(FailureOf([] { PlatformBridge::FindClass("com.example.Client"); }),
              "java.lang.ClassNotFoundException: com.example.Client");
    EXPECT_NO_THROW(PlatformBridge::FindClass(PlatformBridge::PlayerClassName));
}
