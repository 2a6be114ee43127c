/*
 * Checks a background image that repeats its texture by widening the image's texture rectangle and
 * scrolls by moving that rectangle's origin. Each test builds the object, steps frames of a chosen
 * length and reads the rectangle or the captured warnings. The numbers imply a scroll of 0.1
 * texture repeats per second of game time on both axes.
 */
#include "UI/Common/Animations/InfiniteUIBackground.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::UI::RawImage;

namespace {

class InfiniteUIBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Menu");
        // Installed before a test creates its background, so warnings from the component's first
        // frame are caught as well.
        log = TestSupport::LogCapture::Install();
    }
    void TearDown() override { log->Uninstall(); }

    // A background of `width` x `height` units over `texture` (none: an image without texture).
    InfiniteUIBackground* Make(float width, float height, std::shared_ptr<Engine::Texture2D> texture) {
        // The size and the texture are set before InfiniteUIBackground is added, so the component
        // finds both when it starts. The image pointer is kept for the checks and belongs to the
        // object.
        Engine::GameObject* object = Engine::GameObject::Create("Background");
        object->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(Engine::Vector2(width, height));
        image = object->AddComponent<RawImage>();
        image->SetTexture(std::move(texture));
        return object->AddComponent<InfiniteUIBackground>();
    }

    // As a member, the runtime exists before SetUp creates the scene and outlives TearDown, which
    // removes the log capture.
    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    RawImage* image = nullptr;
};

// Positions get a wider tolerance than sizes because they add up rounding errors over many frames,
// while the size comes from a single division.
void ExpectRect(const Engine::Rect& rect, float x, float y, float width, float height) {
    EXPECT_NEAR(rect.x, x, 1e-4f);
    EXPECT_NEAR(rect.y, y, 1e-4f);
    EXPECT_NEAR(rect.width, width, 1e-5f);
    EXPECT_NEAR(rect.height, height, 1e-5f);
}

} // namespace

TEST_F(InfiniteUIBackgroundTest, OneTexturePixelCoversOneUnitAndTheRectangleScrollsWithGameTime) {
    auto* background = Make(1080, 1920, std::make_shared<Engine::Texture2D>(540, 480));
    // A frame of zero length lets the component start without scrolling, so the origin is still 0.
    // The scale is 1080 / 540 = 2 across and 1920 / 480 = 4 down.
    runtime.RunFrames(1, 0.0);
    EXPECT_EQ(background->textureScale(), Engine::Vector2(2, 4));
    ExpectRect(image->uvRect(), 0, 0, 2, 4);
    // 25 frames of 0.1 s make 2.5 s, which at 0.1 per second moves the origin by 0.25.
    runtime.RunFrames(25, 0.1);
    ExpectRect(image->uvRect(), 0.25f, 0.25f, 2, 4);
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 0);
}

TEST_F(InfiniteUIBackgroundTest, TilesAsOftenAsTheTextureFitsAndStandsStillAtTimeScaleZero) {
    auto* background = Make(800, 600, std::make_shared<Engine::Texture2D>(400, 300));
    runtime.RunFrames(10, 0.1);
    EXPECT_EQ(background->textureScale(), Engine::Vector2(2, 2));
    // Taken after a second of scrolling, so the comparison shows that the position is held at time
    // scale 0 and not reset.
    const Engine::Rect before = image->uvRect();
    Engine::Time::SetTimeScale(0.0f);
    runtime.RunFrames(10, 0.1);
    ExpectRect(image->uvRect(), before.x, before.y, 2, 2);
}

TEST_F(InfiniteUIBackgroundTest, AClampingTextureIsWarnedAboutAndStillScrolls) {
    Make(1080, 1920, std::make_shared<Engine::Texture2D>(540, 480, Engine::TextureWrapMode::Clamp));
    runtime.RunFrames(10, 0.1);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, InfiniteUIBackground::ClampWarning));
    ExpectRect(image->uvRect(), 0.1f, 0.1f, 2, 4);
}

// Width and height count only when withTexture is set; the case without a texture passes a null
// pointer instead.
struct StillCase {
    const char* name;
    bool withTexture;
    int width;
    int height;
};

class InfiniteUIBackgroundStill : public InfiniteUIBackgroundTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(InfiniteUIBackgroundStill, AnImageWithoutPixelsIsWarnedAboutAndLeftAsItIs) {
    const StillCase& still = GetParam();
    auto texture = still.withTexture ? std::make_shared<Engine::Texture2D>(still.width, still.height) : nullptr;
    Make(1080, 1920, texture);
    runtime.RunFrames(5, 0.1);
    // An untouched image keeps the rectangle 0, 0, 1, 1. Dividing by a texture width or height of
    // 0 would give an infinite size instead.
    ExpectRect(image->uvRect(), 0, 0, 1, 1);
    EXPECT_TRUE(std::isfinite(image->uvRect().width));
    // One warning after five frames: the fault is reported once, not on each update.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1);
}

// The case name becomes part of the test name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, InfiniteUIBackgroundStill,
                         ::testing::Values(StillCase{"NoTexture", false, 0, 0}, StillCase{"ZeroWidth", true, 0, 480},
                                           StillCase{"ZeroHeight", true, 540, 0}),
                         [](const ::testing::TestParamInfo<StillCase>& info) { return std::string(info.param.name); });

TEST_F(InfiniteUIBackgroundTest, AnObjectWithoutARawImageGetsOne) {
    Engine::GameObject* object = Engine::GameObject::Create("Bare");
    object->AddComponent<InfiniteUIBackground>();
    runtime.RunFrames(1, 0.1);
    EXPECT_NE(object->GetComponent<RawImage>(), nullptr);
}
