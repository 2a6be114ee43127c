/*
 * Tests how a slider keeps its value within two limits and reports changes. The fixture adds a
 * slider to an object in a fresh scene and records each notified value in `raised`, so a test
 * drives the setters and compares the stored value with the recorded sequence. The event test
 * relies on a starting range of 0 to 1.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Engine;
using Engine::UI::Slider;

namespace {

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::CreateScene("Test");
        slider = GameObject::Create("Slider")->AddComponent<Slider>();
        subscription = slider->onValueChanged().Subscribe([this](float value) { raised.push_back(value); });
    }

    // Members are destroyed in reverse order, so the subscription goes before the vector its
    // callback writes to, and the runtime goes last.
    EngineRuntime runtime;
    Slider* slider = nullptr;
    std::vector<float> raised;
    EventSubscription subscription;
};

struct ClampCase {
    float minValue;
    float maxValue;
    bool wholeNumbers;
    float set;
    float value;
    float normalized;
};

} // namespace

TEST_F(SliderTest, ValueIsClampedToTheLimitsAndNormalised) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The normalized value is (value - min) / (max - min): 12.5 in 10..20 gives 0.25, and the
    // reversed limits 20..10 give (12 - 20) / (10 - 20) = 0.8. Equal limits would divide by zero,
    // so 0 is expected there, and NaN falls to the minimum.
    const ClampCase cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f},
        {0, 1, false, 3, 1, 1},
        {0, 1, false, -2, 0, 0},
        {10, 20, false, 12.5f, 12.5f, 0.25f},
        {0, 10, true, 2.6f, 3, 0.3f},
        {0, 10, true, 42, 10, 1},
        {5, 5, false, 7, 5, 0},
        {0, 1, false, nan, 0, 0},
        {20, 10, false, 12, 12, 0.8f},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.minValue << ", " << c.maxValue << "] whole "
                                        << c.wholeNumbers << " set " << c.set);
        slider->SetMinValue(c.minValue);
        slider->SetMaxValue(c.maxValue);
        slider->SetWholeNumbers(c.wholeNumbers);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
        EXPECT_FALSE(std::isnan(slider->value()));
    }
}

TEST_F(SliderTest, ValueChangedIsRaisedOnlyWhenTheClampedValueMoves) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2.0f);
    slider->SetValue(3.0f); // still 1 after clamping
    slider->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(raised, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);

    raised.clear();
    // The value 0.2 drops to 0.1, which raises the event; half of the later range 0..5 gives 2.5.
    slider->SetMaxValue(0.1f); // pulls the value down with it
    slider->SetMaxValue(5.0f); // the value stays where the old limit put it
    slider->SetNormalizedValue(0.5f);
    EXPECT_EQ(raised, (std::vector<float>{0.1f, 2.5f}));
}
