#include "engine/camera/GeometryUtility.h"

#include "engine/camera/Camera.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(GeometryUtility, BoxesInsideOrCrossingTheFrustumPassAndOthersDoNot) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    for (const Plane& plane : planes)
        EXPECT_GT(plane.GetDistanceToPoint({0, 0, 10}), 0.0f);

    struct Case {
        Vector3 center;
        Vector3 size;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},        // ahead
        {{3.5f, 0, 10}, {1, 1, 1}, true},     // crossing the right plane (half width at z 10.5 is 3.41)
        {{5, 0, 10}, {1, 1, 1}, false},       // right of it
        {{0, 0, -10}, {1, 1, 1}, false},      // behind the camera
        {{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false}, // before the near plane
        {{0, 0, 1200}, {1, 1, 1}, false},     // beyond the far plane
        {{0, 0, 500}, {2000, 2000, 2000}, true}, // holding the whole frustum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.center.ToString());
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, c.size)), c.visible);
    }
}
