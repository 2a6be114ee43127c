/*
 * Checks the geometry of a RectTransform and the way a screen point is turned into a point in its
 * own plane. MakeRect places a rectangle in the scene, and the tests convert points with no
 * camera, where screen and world units agree, and with one, where a ray has to meet the plane.
 * Scaled, turned and hidden rectangles give the edge cases. The last test loads a canvas with its
 * camera from a file.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RegisterCameraTypes.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace Engine::UI;

namespace {

class Rectangles : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::CreateScene("Test"); }

    // Sets the world position of the pivot, which by default is the middle of the rectangle.
    RectTransform* MakeRect(const Vector3& position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* object = GameObject::Create("Label");
        object->transform().SetPosition(position);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetPivot(pivot);
        return rect;
    }

    EngineRuntime runtime;
};

} // namespace

TEST_F(Rectangles, TheRectangleSitsAroundThePivotAndTheAnchoredPositionIsTheLocalPosition) {
    RectTransform* rect = MakeRect({0, 0, 0}, {200, 100}, {0.25f, 1.0f});
    // The corner lies at minus pivot times size: -0.25 * 200 = -50 and -1 * 100 = -100.
    EXPECT_EQ(rect->rect(), Rect(-50, -100, 200, 100));
    rect->transform().SetLocalPosition({1, 2, 3});
    // Replaces x and y of the local position and leaves z at 3.
    rect->SetAnchoredPosition({7, 8});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(7, 8));
    EXPECT_EQ(rect->transform().localPosition(), Vector3(7, 8, 3));
}

TEST_F(Rectangles, WithoutACameraScreenPointsAreTakenInScreenSpace) {
    RectTransform* rect = MakeRect({540, 960, 0}, {200, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {600, 1000}, nullptr, local));
    // The pivot is at (540, 960), so the local point is (600 - 540, 1000 - 960).
    EXPECT_EQ(local, Vector2(60, 40));
    // The rectangle covers x from 440 to 640 and y from 910 to 1010. The first point is inside,
    // while x = 700 is past the right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {450, 920}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {700, 960}));

    // A scaled root canvas: the local point is in the rectangle's own units.
    rect->transform().SetLocalScale({2, 2, 1});
    // The same offset of (60, 40) is divided by the scale of 2.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {600, 1000}, nullptr, local));
    EXPECT_EQ(local, Vector2(30, 20));

    // A rectangle turned edge-on to the screen cannot be reached.
    rect->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    // A value that a conversion would not give here, to show that a failed call leaves the output
    // as it was.
    local = {-1, -1};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {600, 1000}, nullptr, local));
    EXPECT_EQ(local, Vector2(-1, -1));
}

TEST_F(Rectangles, WithACameraTheRayIsFollowedToTheRectanglesPlane) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    RectTransform* rect = MakeRect({0, 0, 10}, {4, 4});
    Vector2 local;
    // Goes from a world point on the rectangle's plane to the screen, and the call below goes
    // back. Both ways round the floats, hence the tolerance of 0.001.
    const Vector3 corner = camera->WorldToScreenPoint({1.5f, -1, 10});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, corner.ToVector2(), camera, local));
    EXPECT_NEAR(local.x, 1.5f, 1e-3f);
    EXPECT_NEAR(local.y, -1.0f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {540, 960}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {0, 0}, camera));

    // Behind the camera, or edge-on to its rays: the ray misses the plane.
    rect->transform().SetPosition({0, 0, -10});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {540, 960}, camera, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {540, 960}, camera));
    // Back in front of the camera, so that the turn alone makes the next call fail.
    rect->transform().SetPosition({0, 0, 10});
    rect->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {540, 960}, camera, local));
}

TEST_F(Rectangles, ACanvasKeepsItsRenderModeAndCameraFromAFile) {
    // The file names a canvas, a rectangle and a camera, so the types of both modules are
    // registered before it is loaded.
    RegisterUiTypes();
    RegisterCameraTypes();
    const std::filesystem::path root = runtime.PersistentDataPath() / "assets";
    std::filesystem::create_directories(root / "UI");
    // "worldCamera" refers to id 3, a camera on a child object that comes later in the file, so
    // the reference has to be resolved across objects.
    std::ofstream(root / "UI/Root.prefab.json") << R"({"objects": [
        {"id": 1, "name": "Root", "components": [
            {"type": "Engine.UI.Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "worldCamera": 3}},
            {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [1080, 1920], "pivot": [0, 0]}}]},
        {"id": 2, "name": "UI Camera", "parent": 1, "components": [{"type": "Engine.Camera", "id": 3}]}]})";
    auto database = std::make_shared<AssetDatabase>(root);
    GameObject* clone = Instantiate(database->Load<ObjectTemplate>("UI/Root.prefab.json"));
    auto* canvas = clone->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), RenderMode::ScreenSpaceCamera);
    // The canvas must point at the camera of this clone.
    EXPECT_EQ(canvas->worldCamera(), clone->GetComponentInChildren<Camera>());
    // With the pivot at (0, 0) the rectangle starts at the origin and has the size from the file.
    EXPECT_EQ(clone->GetComponent<RectTransform>()->rect(), Rect(0, 0, 1080, 1920));
    // Null is a valid value and takes the camera off the canvas.
    canvas->SetWorldCamera(nullptr);
    EXPECT_EQ(canvas->worldCamera(), nullptr);
}
