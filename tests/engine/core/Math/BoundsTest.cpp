/*
 * Checks an axis-aligned box and a ray through small cases worked out by hand. Each test builds
 * its own values, so order doesn't matter and nothing is shared. The box takes a centre and a full
 * size but stores half sizes, and the expected corners, growth and ray distances all follow from
 * that.
 */
#include "engine/core/Math/Bounds.h"
#include "engine/core/Math/Mathf.h"
#include "tests/engine/core/Math/MathAssertions.h"

#include <gtest/gtest.h>

using Engine::Bounds;
using Engine::Ray;
using Engine::Vector3;
using Engine::Testing::VectorsNear;

TEST(Bounds, ConstructsFromCenterAndFullSize) {
    Bounds box(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.Size(), Vector3(2, 4, 6));
    EXPECT_EQ(box.Min(), Vector3(0, -1, -2));
    EXPECT_EQ(box.Max(), Vector3(2, 3, 4));
    EXPECT_EQ(box.ToString(), "Center: (1.00, 1.00, 1.00), Extents: (1.00, 2.00, 3.00)");
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    Bounds box(Vector3::Zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(box.Contains(Vector3(0, 0, 0)));
    EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
    // The boxes span x from -1 to 1 and from 1 to 3, so they share just the face at x = 1. Moving
    // the second to 2.1 opens a gap of 0.1.
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3::Zero(), Vector3(0.1f, 0.1f, 0.1f))));
}

TEST(Bounds, EncapsulateGrowsToCover) {
    Bounds box(Vector3::Zero(), Vector3::Zero());
    box.Encapsulate(Vector3(2, -2, 0));
    // The point stretched the box to (0, -2, 0)..(2, 0, 0). This box covers (-1, -1, 4)..(1, 1,
    // 6), and the union takes the lower minimum and higher maximum on each axis.
    box.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
    EXPECT_EQ(box.Min(), Vector3(-1, -2, 0));
    EXPECT_EQ(box.Max(), Vector3(2, 1, 6));
    // The amount is added to the full size, so each face moves out by half of it, here 1.
    box.Expand(2.0f);
    EXPECT_EQ(box.Min(), Vector3(-2, -3, -1));
}

TEST(Bounds, ClosestPointClampsOntoTheBox) {
    Bounds box(Vector3::Zero(), Vector3(2, 2, 2));
    EXPECT_EQ(box.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    EXPECT_EQ(box.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f));
    // The nearest face is at x = 1, so the gap is 3 and its square 9.
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(4, 0, 0)), 9.0f);
}

TEST(Bounds, IntersectRayReportsTheEntryDistance) {
    Bounds box(Vector3(0, 0, 10), Vector3(2, 2, 2));
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // Distances are in world units along the normalised direction. The diagonal ray moves 2 in x
    // and 2 in z to reach the box, hence 2 * sqrt(2). For misses the distance column isn't
    // compared.
    const Case cases[] = {
        {Ray(Vector3::Zero(), Vector3::Forward()), true, 9.0f},
        {Ray(Vector3::Zero(), Vector3::Back()), false, 0.0f},
        {Ray(Vector3(0, 5, 0), Vector3::Forward()), false, 0.0f},
        {Ray(Vector3(5, 0, 10), Vector3::Left()), true, 4.0f},
        {Ray(Vector3(-3, 0, 7), Vector3(1, 0, 1)), true, 2.0f * std::sqrt(2.0f)},
        // Starting inside: the entry point lies behind the origin.
        {Ray(Vector3(0, 0, 10), Vector3::Forward()), true, -1.0f},
        // Running along a face counts as touching.
        {Ray(Vector3(1, 0, 0), Vector3::Forward()), true, 9.0f},
    };
    for (const auto& c : cases) {
        float distance = -123.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, &distance), c.hit) << c.ray.ToString();
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.ray.ToString();
        }
    }
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3::Zero(), Vector3::Forward())));
}

TEST(Ray, NormalisesItsDirection) {
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(ray.Direction(), Vector3::Forward());
    // The direction was given with length 5; without normalising, this point would lie at z = 15.
    EXPECT_TRUE(VectorsNear(ray.GetPoint(3), Vector3(1, 0, 3)));
    ray.SetDirection(Vector3(0, -2, 0));
    EXPECT_EQ(ray.Direction(), Vector3::Down());
}
