/*
 * Pins down which shader and quality state belongs to a runtime and which to the process. Property
 * ids survive from one runtime to the next, while global values, global keywords and the quality
 * level return to defaults. The tests show this by ending a runtime at the close of a block and
 * reading the state through a new one.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Shader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;

TEST(Shader, PropertyIdsAreInternedNamesThatOutliveTheRuntime) {
    int radius = 0;
    {
        EngineRuntime runtime;
        radius = Shader::PropertyToID("_Radius");
        EXPECT_NE(radius, 0);
        EXPECT_EQ(Shader::PropertyToID("_Radius"), radius);
        EXPECT_NE(Shader::PropertyToID("_TintColor"), radius);
        EXPECT_EQ(Shader::PropertyName(radius), "_Radius");
    }
    EngineRuntime next;
    EXPECT_EQ(Shader::PropertyToID("_Radius"), radius);
    EXPECT_EQ(Shader::PropertyName(0), "");
    EXPECT_THROW(Shader::PropertyToID(""), ArgumentException);
    // A number that was never handed out as an id is refused instead of creating a new global.
    EXPECT_THROW(Shader::SetGlobalFloat(-7, 1.0f), ArgumentException);
}

TEST(Shader, GlobalsKeywordsAndQualityReturnToDefaultsWhenTheRuntimeEnds) {
    // Taken before a runtime exists, and still valid as the key in both runtimes below.
    const int radius = Shader::PropertyToID("_Radius");
    {
        EngineRuntime runtime;
        Shader::SetGlobalFloat(radius, 130.0f);
        Shader::SetGlobalColor("_FogColor", Color::Red());
        Shader::EnableKeyword("_LOWQUALITY_ON");
        // Enabling a keyword twice stores it once, so the list below has a single entry and one
        // disable would be enough.
        Shader::EnableKeyword("_LOWQUALITY_ON");
        QualitySettings::SetQualityLevel(0, true);

        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Radius"), 130.0f);
        EXPECT_EQ(Shader::GetGlobalColor("_FogColor"), Color::Red());
        EXPECT_EQ(Shader::enabledGlobalKeywords(), std::vector<std::string>{"_LOWQUALITY_ON"});
        EXPECT_EQ(QualitySettings::names()[QualitySettings::GetQualityLevel()], "Low");
    }
    EngineRuntime next;
    // An unset float reads as 0 and an unset colour as clear; neither read throws.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(radius), 0.0f);
    EXPECT_EQ(Shader::GetGlobalColor("_FogColor"), Color::Clear());
    EXPECT_FALSE(Shader::IsKeywordEnabled("_LOWQUALITY_ON"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);

    // Written again in this runtime: reset again at its end, not only at the first runtime's.
    Shader::EnableKeyword("_LOWQUALITY_ON");
    Shader::DisableKeyword("_LOWQUALITY_ON");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_LOWQUALITY_ON"));
}

// Two runtimes write before the third reads, so a reset that is registered only once per process
// would leave 2.0 and level 0 behind.
TEST(Shader, StateWrittenInALaterRuntimeIsResetAtThatRuntimesEnd) {
    {
        EngineRuntime first;
        Shader::SetGlobalFloat("_Radius", 1.0f);
    }
    {
        EngineRuntime second;
        Shader::SetGlobalFloat("_Radius", 2.0f);
        QualitySettings::SetQualityLevel(0);
    }
    EngineRuntime third;
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Radius"), 0.0f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST(QualitySettings, RejectsALevelThatDoesNotExist) {
    EngineRuntime runtime;
    // The default levels are 0 and 1, so 2 is the first index past the end.
    EXPECT_THROW(QualitySettings::SetQualityLevel(2), ArgumentOutOfRangeException);
    EXPECT_THROW(QualitySettings::SetQualityLevel(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(QualitySettings::SetNames({}), ArgumentException);
    QualitySettings::SetNames({"Fast", "Balanced", "Fancy"});
    // Three names put the level on the last index, 2, although the default level is 1.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::names()[QualitySettings::GetQualityLevel()], "Balanced");
}
