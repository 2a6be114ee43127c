/*
 * Checks a rectangle given as position and size: the edges and centre derived from them,
 * containment with the minimum edges in and the maximum edges out, and overlap that needs shared
 * area.
 */
#include "engine/core/Math/Rect.h"

#include <gtest/gtest.h>

using Engine::Rect;
using Engine::Vector2;

TEST(Rect, EdgesAndCenter) {
    Rect rect(1, 2, 4, 6);
    EXPECT_EQ(rect.XMin(), 1.0f);
    EXPECT_EQ(rect.XMax(), 5.0f);
    EXPECT_EQ(rect.YMin(), 2.0f);
    EXPECT_EQ(rect.YMax(), 8.0f);
    EXPECT_EQ(rect.Center(), Vector2(3, 5));
    EXPECT_EQ(rect.Size(), Vector2(4, 6));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), rect);
    // The size stays 4 by 6, so the position lands half of that below the new centre, at (-2, -3).
    rect.SetCenter(Vector2::Zero());
    EXPECT_EQ(rect.Position(), Vector2(-2, -3));
    EXPECT_EQ(Rect(0, 0, 1, 2).ToString(), "(x:0.00, y:0.00, width:1.00, height:2.00)");
}

TEST(Rect, ContainsIncludesMinEdgesOnly) {
    Rect rect(0, 0, 2, 2);
    const std::pair<Vector2, bool> cases[] = {
        {{0, 0}, true},  {{1, 1}, true},  {{1.999f, 0}, true},
        {{2, 1}, false}, {{1, 2}, false}, {{-0.001f, 1}, false},
    };
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(rect.Contains(point), inside) << point.ToString();
    }
    // A negative size runs back from the position: this one covers 0 to 2 on both axes.
    EXPECT_TRUE(Rect(2, 2, -2, -2).Contains(Vector2(1, 1)));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    Rect rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_TRUE(rect.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    // Touching along x = 2 is not an overlap.
    EXPECT_FALSE(rect.Overlaps(Rect(2, 0, 2, 2)));
    EXPECT_FALSE(rect.Overlaps(Rect(0, -3, 2, 2)));
}
