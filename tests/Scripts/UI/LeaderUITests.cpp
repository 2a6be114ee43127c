#include "Scripts/Gameplay/UI/LeaderUI.h"

#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/assets/Json.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/rendering/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Vector2;
using Engine::Vector3;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::UI::LeaderUI;
using GameplayTests::TestLeader;

namespace {

// The test arena on a 1080 x 1920 screen (its root canvas centred on the screen) with a main camera
// and a live virtual camera, so that the rig raises its update every frame; the world camera the labels
// project through is the fixture's stand-in, told where to put the leader on screen.
class LeaderLabel : public GameplayTests::ArenaScenario {
protected:
    void SetUp() override {
        // The base fixture must run first, as it provides the container that the projection is
        // resolved from below.
        ArenaScenario::SetUp();
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::MainCameraTag);
        camera->AddComponent<Engine::Camera>();
        camera->AddComponent<Engine::CameraBrain>();
        Engine::GameObject::Create("Virtual Camera")->AddComponent<Engine::VirtualCamera>();
        projection = std::dynamic_pointer_cast<GameplayTests::FlatCameraUtility>(
            container->Resolve<std::shared_ptr<Kelmora::GameCamera::ICameraUtility>>());
        // The cast gives null if the container holds another camera utility, and a fatal check
        // here stops the test before its body uses the pointer.
        ASSERT_NE(projection, nullptr);
    }

    // A test leader with `members` units (Level = 1 + members), registered with the round.
    TestLeader* Leader(const Vector3& at, int members) {
        TestLeader* leader = SpawnLeader(at);
        GiveMembers(*leader, members, at + Vector3(0.0f, 0.0f, -2.0f), Vector3(0.5f, 0.0f, 0.0f));
        state->AddLeader(*leader);
        return leader;
    }

    // A missing text field reads as "-", so a comparison fails with a readable message instead of
    // dereferencing null.
    static std::string Text(const Engine::UI::TextLabel* label) { return label != nullptr ? label->text() : "-"; }

    std::shared_ptr<GameplayTests::FlatCameraUtility> projection;
};

TEST(LeaderUIPlacement, MirrorsPointsBehindTheCameraAndKeepsTheLabelWholeOnScreen) {
    const Vector2 screen(1080, 1920);
    const Vector2 half(100, 40);
    // With a half size of 100 x 40 on a 1080 x 1920 screen, the label's centre must stay within
    // 100 to 980 across and 40 to 1880 up. A point with negative depth is first mirrored through
    // the centre: (100, 1900) becomes (980, 20), and the clamp then lifts y to 40. A depth of
    // exactly 0 is not mirrored.
    const struct {
        const char* name;
        Vector3 projected;
        Vector2 placed;
    } cases[] = {
        {"in front, on screen", {500, 700, 3}, {500, 700}},
        {"in front, past the top-left corner", {20, 1910, 3}, {100, 1880}},
        {"in front, past the bottom-right corner", {1200, -50, 3}, {980, 40}},
        {"behind, mirrored then clamped", {100, 1900, -5}, {980, 40}},
        {"behind, at the centre", {540, 960, -1}, {540, 960}},
        {"on the camera plane counts as in front", {300, 400, 0}, {300, 400}},
    };
    for (const auto& c : cases) {
        const Vector2 placed = LeaderUI::ScreenPlacement(c.projected, screen, half);
        EXPECT_FLOAT_EQ(placed.x, c.placed.x) << c.name;
        EXPECT_FLOAT_EQ(placed.y, c.placed.y) << c.name;
    }
}

TEST_F(LeaderLabel, ALeaderBehindTheCameraShowsItsLabelOnTheOppositeSideAfterTheRigMoved) {
    CrowdLeader* leader = ActivatePlayer(Vector3(0, 0, 0));
    Frames(1);
    LeaderUI* label = leader->LeaderLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->Rect(), nullptr);
    // The label's 200 x 80 size gives the same 100 x 40 half size as in the placement test, so the
    // same limits apply here.
    EXPECT_FLOAT_EQ(label->Rect()->sizeDelta().x, 200.0f);
    EXPECT_FLOAT_EQ(label->Rect()->sizeDelta().y, 80.0f);
    EXPECT_EQ(label->transform().parent()->gameObject().name(), "Canvas");
    EXPECT_EQ(label->transform().GetSiblingIndex(), 0) << "drawn beneath the rest of the interface";

    projection->screenPoint = Vector3(100, 1900, -5);
    Frames(1);
    EXPECT_FLOAT_EQ(label->transform().position().x, 980.0f);
    EXPECT_FLOAT_EQ(label->transform().position().y, 40.0f);
    // The anchored position is measured from the canvas centre at (540, 960): 980 - 540 = 440 and
    // 40 - 960 = -920.
    EXPECT_FLOAT_EQ(label->Rect()->anchoredPosition().x, 440.0f) << "in the centred canvas's rectangle";
    EXPECT_FLOAT_EQ(label->Rect()->anchoredPosition().y, -920.0f);

    label->SetEnabled(false);
    // This point is in front and well inside the screen, so an enabled label would move to (500,
    // 700); staying at 980 shows that no update ran.
    projection->screenPoint = Vector3(500, 700, 3);
    Frames(1);
    EXPECT_FLOAT_EQ(label->transform().position().x, 980.0f) << "a disabled label stays where it is";
}

TEST_F(LeaderLabel, ShowsLevelPlaceAndTheStrongerColourAgainstThePlayer) {
    CrowdLeader* player = ActivatePlayer(Vector3(0, 0, 0));
    // Three members make this leader level 4, against level 1 for the player, who has none yet. It
    // therefore takes first place and the stronger colour.
    TestLeader* stronger = Leader(Vector3(-40, 0, 0), 3);
    Frames(2);
    const LeaderUI* own = player->LeaderLabel();
    const LeaderUI* other = stronger->LeaderLabel();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Background()->color(), other->StrongerColor());
    EXPECT_EQ(Text(other->LevelText()), "4");
    EXPECT_EQ(Text(other->PlaceText()), "1");
    EXPECT_EQ(own->Background()->color(), own->WeakerColor()) << "the player never looks stronger than itself";
    EXPECT_EQ(Text(own->LevelText()), "1");
    EXPECT_EQ(Text(own->PlaceText()), "2");
    // If the two colours were equal, the colour checks in this test would pass whichever one was
    // chosen.
    EXPECT_NE(own->WeakerColor(), own->StrongerColor());

    // Five members raise the player to level 6, above the other's 4, so both the places and the
    // other label's colour must swap within one frame.
    GiveMembers(*player, 5, Vector3(0, 0, -2), Vector3(0.5f, 0, 0));
    Frames(1);
    EXPECT_EQ(other->Background()->color(), other->WeakerColor()) << "the player has grown past it";
    EXPECT_EQ(Text(own->LevelText()), "6");
    EXPECT_EQ(Text(own->PlaceText()), "1");
    EXPECT_EQ(Text(other->PlaceText()), "2");
}

TEST_F(LeaderLabel, PlacesBeyondTheIconsShowTheLastIcon) {
    // Member counts fall from 4 to 0, giving levels 5 to 1 and so places 1 to 5 in list order. The
    // icon index is the place minus one, capped at 2: place 3 uses icon 2, and so do places 4 and
    // 5.
    const struct {
        Vector3 at;
        int members;
        int place;
        std::size_t icon;
    } leaders[] = {{{-40, 0, 0}, 4, 1, 0}, {{40, 0, 0}, 3, 2, 1}, {{0, 0, 40}, 2, 3, 2},
                   {{0, 0, -40}, 1, 4, 2}, {{40, 0, 40}, 0, 5, 2}};
    std::vector<TestLeader*> made;
    for (const auto& entry : leaders)
        made.push_back(Leader(entry.at, entry.members));
    Frames(2);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const LeaderUI* label = made[i]->LeaderLabel();
        ASSERT_NE(label, nullptr);
        // The expected indices rely on exactly three icons, and the fatal check keeps the lookup
        // below within bounds.
        ASSERT_EQ(label->PlaceIcons().size(), 3u);
        EXPECT_EQ(Text(label->PlaceText()), std::to_string(leaders[i].place));
        EXPECT_EQ(label->PlaceIcon()->sprite(), label->PlaceIcons()[leaders[i].icon]) << "place " << leaders[i].place;
    }
}

TEST_F(LeaderLabel, ALabelWithoutPlaceIconsKeepsItsIcon) {
    // The numeric fields refer to component ids within the template: 2 is the rectangle, 4 the
    // place text and 5 the icon image. No list of place icons is given, and the image starts with
    // the Place2 sprite.
    auto bare = std::make_shared<Engine::ObjectTemplate>(Engine::Json::parse(R"({"objects": [
        {"id": 1, "name": "BareLabel",
         "components": [{"type": "Engine.UI.RectTransform", "id": 2},
                        {"type": "Game.Gameplay.UI.LeaderUI", "fields": {"rect": 2, "place": 4, "placeIcon": 5}}]},
        {"id": 3, "name": "Place", "parent": 1,
         "components": [{"type": "Engine.UI.TextLabel", "id": 4}, {"type": "Engine.UI.Image", "id": 5,
                         "fields": {"sprite": "Gameplay/UI/Place2.sprite.json"}}]}]})"),
                                                       "BareLabel.prefab.json");
    TestLeader* leader = SpawnLeader(Vector3(-40, 0, 0));
    // The bare template is set before the leader joins the round, so that its label is made from
    // it.
    leader->SetLeaderUIPrefab(bare);
    state->AddLeader(*leader);
    Frames(2);
    const LeaderUI* label = leader->LeaderLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->PlaceIcon(), nullptr);
    // The text reads 1, which proves that the label was updated, while the icon still shows Place2
    // because there was nothing to replace it with.
    EXPECT_EQ(Text(label->PlaceText()), "1");
    EXPECT_EQ(label->PlaceIcon()->sprite(), database->Load<Engine::Sprite>("Gameplay/UI/Place2.sprite.json"));
}

} // namespace
