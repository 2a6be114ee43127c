/*
 * Pins down colour arithmetic in floats and its conversion to and from byte channels. Float
 * colours may leave the 0 to 1 range, and clamping happens just where a test shows it: in the
 * interpolation factor and in the conversion to bytes.
 */
#include "engine/core/Math/Color.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Math/Color32.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::Color32;

TEST(Color, NamedColours) {
    EXPECT_EQ(Color::White().ToString(), "RGBA(1.000, 1.000, 1.000, 1.000)");
    EXPECT_EQ(Color::Clear().ToString(), "RGBA(0.000, 0.000, 0.000, 0.000)");
    EXPECT_EQ(Color::Yellow().ToString(), "RGBA(1.000, 0.922, 0.016, 1.000)");
    EXPECT_EQ(Color::Gray(), Color(0.5f, 0.5f, 0.5f, 1));
    // Alpha is added like the other channels, so three opaque colours sum to an alpha of 3 with no
    // clamping.
    EXPECT_EQ(Color::Red() + Color::Green() + Color::Blue(), Color(1, 1, 1, 3));
}

TEST(Color, ArithmeticIsComponentWise) {
    Color c(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(c * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(2.0f * c, Color(0.4f, 0.8f, 1.2f, 1.6f));
    EXPECT_EQ(c * Color(0.5f, 0, 1, 1), Color(0.1f, 0, 0.6f, 0.8f));
    EXPECT_EQ(Color::White() - c, Color(0.8f, 0.6f, 0.4f, 0.2f));
    EXPECT_EQ(c / 2.0f, c * 0.5f);
    EXPECT_EQ(c[3], 0.8f);
    EXPECT_THROW(c[4], Engine::IndexOutOfRangeException);
}

TEST(Color, LerpClampsT) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    // Colour channels run past 1, while alpha stays at 1 because both ends have the same alpha.
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::White(), 2.0f), Color(2, 2, 2, 1));
    EXPECT_EQ(Color::Clear().WithAlpha(0.25f).a, 0.25f);
}

TEST(Color, HsvToRgbCoversTheHueCircle) {
    EXPECT_EQ(Color::HSVToRGB(0, 1, 1), Color::Red());
    // Hue is a fraction of the full circle, not degrees, so a third of a turn gives green.
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::Green());
    EXPECT_EQ(Color::HSVToRGB(2.0f / 3.0f, 1, 1), Color::Blue());
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
}

TEST(Color32, ConvertsWithClampingAndRounding) {
    EXPECT_EQ(Color32(Color(1, 0, 0.5f, 2)), Color32(255, 0, 128, 255));
    // 0.1 * 255 is 25.5 and rounds up to 26, just as 0.5 above becomes 128.
    EXPECT_EQ(Color32(Color(-1, 0.1f, 0, 0)), Color32(0, 26, 0, 0));
    EXPECT_EQ(Color32(255, 0, 51, 255).ToColor(), Color(1, 0, 0.2f, 1));
    // Halfway is 127.5, which is cut to 127 here, unlike the rounding in the conversion from float
    // colours.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
}
