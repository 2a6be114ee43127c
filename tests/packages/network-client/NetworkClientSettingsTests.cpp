/*
 * Loads the shipped settings asset from the source tree and compares it with the expected values
 * and with a default-constructed object, so that the asset and the defaults in code cannot drift
 * apart unnoticed.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "packages/network-client/Runtime/NetworkClientSettings.h"
#include "packages/network-client/Runtime/RegisterNetworkClientTypes.h"

#include <gtest/gtest.h>

using Kelmora::NetworkClient::LogLevel;
using Kelmora::NetworkClient::NetworkClientSettings;

TEST(NetworkClientSettings, ShippedAssetHoldsTheDefaultsUnderItsRegisteredName) {
    // Registration comes before the name is asked for and before the asset is loaded by its type.
    Kelmora::NetworkClient::RegisterNetworkClientTypes();
    EXPECT_EQ(Engine::FullTypeName<NetworkClientSettings>(), "Kelmora.NetworkClient.NetworkClientSettings");
    auto database = std::make_shared<Engine::AssetDatabase>(KELMORA_SOURCE_DIR "/assets");
    auto settings = database->Load<NetworkClientSettings>("Settings/NetworkClientSettings.asset.json");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetRetrySettings().timeoutInSeconds, 3);
    EXPECT_EQ(settings->GetRetrySettings().networkRetryCount, 3);
    EXPECT_EQ(settings->GetLogLevel(), LogLevel::Normal);
    EXPECT_FALSE(settings->TruncateLogs());
    EXPECT_EQ(settings->MaxLogMessageLength(), 0);
    const NetworkClientSettings defaults;
    EXPECT_EQ(defaults.retrySettings, settings->retrySettings);
    // Pins the number behind the level, so renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(LogLevel::Verbose), 10);
}
