/*
 * Checks that the selected locale follows the application facts: a fresh runtime gives English,
 * and facts set afterwards show in the next query without a new runtime.
 */
#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/localization/LocalizationSettings.h"

#include <gtest/gtest.h>

using Engine::Localization::LocalizationSettings;

TEST(LocalizationSettings, TheSelectedLocaleIsEnglishUnlessTheProjectSettingsSayOtherwise) {
    Engine::EngineRuntime runtime;
    ASSERT_TRUE(LocalizationSettings::SelectedLocale());
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->FormattingCulture(), "en");

    Engine::ApplicationFacts facts;
    facts.locale = "ru";
    Engine::Application::SetFacts(facts);
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->Identifier(), "ru");

    facts.locale = "";
    Engine::Application::SetFacts(facts);
    EXPECT_FALSE(LocalizationSettings::SelectedLocale());
}
