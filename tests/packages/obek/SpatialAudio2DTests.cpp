/*
 * Checks how SpatialAudio2D turns a listener position into an audible flag and a volume, for
 * circular and box zones. The fixture prepares one of each shape, and a test adjusts its copy,
 * moves the listener through At and compares the result. Expected volumes already include the
 * baseline: a spatial volume v is heard as v × 0.5.
 */
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"
#include "packages/obek/Runtime/Spatial/SpatialAudio2D.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using Kelmora::AudioModule::AudioModuleSettings;
using Kelmora::AudioModule::Spatial::SpatialAudio2D;
using Kelmora::AudioModule::Spatial::SpatialSettings;

namespace {

// Baseline 0.5, cue volume 1, cut-off volume 0, fall-off curve 1 − t; the emitter at the origin.
class Spatial : public ::testing::Test {
protected:
    void SetUp() override {
        listener = Engine::GameObject::Create("Listener", Engine::SceneManager::CreateScene("Spatial"));
        // No asset is loaded; the default-constructed settings supply the baseline of 0.5.
        settings = std::make_shared<AudioModuleSettings>();
        // The band starts at the zone's edge, so it runs from distance 2 to 2 + 4 = 6.
        circle.zoneRadius = 2.0f;
        circle.cutoffDistance = 4.0f;
        circle.spatial = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        box = circle;
        box.isBox = true;
        // Bounds are full sizes: 4 by 2 puts the zone's corner at (2, 1). A cut-off distance of 1
        // moves the outer edge along x from 2 to 3.
        box.zoneBounds = Engine::Vector3(4.0f, 0.0f, 2.0f);
        box.cutoffDistance = 1.0f;
    }

    struct Heard {
        bool audible;
        float volume;
    };
    Heard At(float x, float z, const SpatialSettings& spatial, float volume = 1.0f) {
        // The height of 7 must not matter. At x = 1 the distance in space would be about 7.07,
        // beyond the circle's band, yet full volume is expected.
        listener->transform().SetPosition(Engine::Vector3(x, 7.0f, z));
        SpatialAudio2D audio(&listener->transform(), settings);
        // Starts at −1, which no test expects, so a call that leaves the volume unwritten shows
        // up.
        Heard heard{false, -1.0f};
        heard.audible = audio.CalculateSpatialVolume(Engine::Vector2(0.0f, 0.0f), spatial, volume, heard.volume);
        return heard;
    }

    // Declared first, so the runtime exists before the other members and is destroyed after them.
    Engine::EngineRuntime runtime;
    Engine::GameObject* listener = nullptr;
    std::shared_ptr<AudioModuleSettings> settings;
    SpatialSettings circle;
    SpatialSettings box;
};

} // namespace

TEST_F(Spatial, ACircleFallsOffOverItsBand) {
    struct Case {
        float x;
        float z;
        bool audible;
        float volume;
    };
    // In the second row the distance is 4: t = (4 − 2) / 4 = 0.5, v = 0.5, and the baseline makes
    // it 0.25.
    const Case cases[] = {
        {1.0f, 0.0f, true, 0.5f},   // inside the zone: t = 0
        {0.0f, 4.0f, true, 0.25f},  // half-way through the band
        {6.0f, 0.0f, false, 0.0f},  // at the band's outer edge: t = 1, v = 0
        {9.0f, 9.0f, false, 0.0f},  // beyond it
    };
    for (const Case& c : cases) {
        const Heard heard = At(c.x, c.z, circle);
        EXPECT_EQ(heard.audible, c.audible) << c.x << ", " << c.z;
        EXPECT_FLOAT_EQ(heard.volume, c.volume) << c.x << ", " << c.z;
    }
}

TEST_F(Spatial, ACircleWithoutABandIsFlat) {
    // With no band there is no outer edge either, so distance 50 still gives the full 1 × 0.5.
    circle.cutoffDistance = 0.0f;
    EXPECT_FLOAT_EQ(At(50.0f, 0.0f, circle).volume, 0.5f);
}

TEST_F(Spatial, ABoxFallsOffOverSquaredDistancesAlongTheRay) {
    // The ray along x leaves the zone at 2 and the band at 3: t = (2.5² − 2²) / (3² − 2²) = 0.45.
    const Heard heard = At(2.5f, 0.0f, box);
    EXPECT_TRUE(heard.audible);
    // v = 1 − 0.45 = 0.55, halved by the baseline. The static function checked next returns v
    // before the baseline is applied.
    EXPECT_NEAR(heard.volume, 0.275f, 1e-6f);
    EXPECT_NEAR(SpatialAudio2D::CalculateSpatialBox({2.5f, 0.0f}, {0.0f, 0.0f}, box, 1.0f), 0.55f, 1e-6f);
}

TEST_F(Spatial, InsideTheBoxTheCueVolumeHoldsWhateverTheCurve) {
    // If the curve were applied inside the zone, the result would be 0.1 × 0.5 = 0.05.
    box.spatial = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(At(2.0f, 1.0f, box).volume, 0.5f) << "on the zone's corner";
    EXPECT_FLOAT_EQ(At(-1.0f, 0.0f, box).volume, 0.5f);
    EXPECT_FALSE(At(3.1f, 0.0f, box).audible) << "outside the outer box";
}

TEST_F(Spatial, AVolumeEqualToTheCutOffIsInaudible) {
    circle.cutoffVolume = 0.5f;
    const Heard atCutOff = At(0.0f, 4.0f, circle); // v = 0.5
    EXPECT_FALSE(atCutOff.audible);
    EXPECT_FLOAT_EQ(atCutOff.volume, 0.25f);
    // Slightly nearer, t = 1.9 / 4 = 0.475 and v = 0.525, just above the cut-off of 0.5.
    EXPECT_TRUE(At(0.0f, 3.9f, circle).audible);
}

TEST_F(Spatial, TheWrittenVolumeLiesBetweenTheCutOffAndTheCueVolume) {
    circle.cutoffVolume = 0.2f;
    // t = 3.5 / 4 = 0.875 gives v = 0.125, which is lifted to 0.2 and then halved.
    EXPECT_FLOAT_EQ(At(0.0f, 5.5f, circle).volume, 0.1f) << "raised to the cut-off";
    EXPECT_FLOAT_EQ(At(0.0f, 0.0f, circle, 2.0f).volume, 1.0f);
    // Here the limits cross: the cue volume allows at most 1, the cut-off demands at least 1.5,
    // and 1.5 × 0.5 = 0.75 is expected.
    circle.cutoffVolume = 1.5f;
    EXPECT_FLOAT_EQ(At(0.0f, 0.0f, circle, 1.0f).volume, 0.75f) << "the cut-off wins over the cue volume";
}
