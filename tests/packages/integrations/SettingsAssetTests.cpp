/*
 * Loads the AppsFlyer settings asset from the source tree and checks its name and that both keys
 * are filled in, without comparing their values.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerSettings.h"
#include "packages/integrations/Runtime/Scripts/RegisterIntegrationsTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(AppsFlyerSettings, TheShippedAssetHoldsPlaceholderKeys) {
    Engine::EngineRuntime runtime;
    // Comes before the load, so the settings class is registered when the database reads the
    // asset.
    Kelmora::Integrations::RegisterIntegrationsTypes();
    // The macro must expand to a string literal, as it is joined to "/assets" at compile time.
    auto database = std::make_shared<Engine::AssetDatabase>(KELMORA_SOURCE_DIR "/assets");
    auto settings = database->Load<Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerSettings>(
        "Settings/AppsFlyerSettings.asset.json");

    EXPECT_EQ(settings->name(), "AppsFlyerSettings");
    EXPECT_FALSE(settings->devKey.empty());
    EXPECT_FALSE(settings->appId.empty());
}

} // namespace
