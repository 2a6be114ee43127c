/*
 * Plays scripted mouse and touch input and checks what comes out of PointerInputManager, along
 * with the ControlsMap it reads from. An entry travels from the scripted source through the map's
 * actions to the manager, which raises Pressed or Released; the fixture stores both in one list,
 * in order of arrival. Positions are expected both raw and as a share of the screen, 1080 by 1920
 * unless a test changes it. The remaining tests look at the map alone: its description, a broken
 * description and its callbacks.
 */
#include "engine/camera/Screen.h"
#include "engine/core/Exceptions.h"
#include "packages/inputsystem/Runtime/Scripts/ControlsMap.h"
#include "packages/inputsystem/Runtime/Scripts/PointerInputManager.h"
#include "tests/packages/inputsystem/InputSystemFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Engine;
using InputSystemTests::InputSystemFixture;
using Kelmora::InputSystem::ControlsMap;
using Kelmora::InputSystem::PointerInputManager;
using Kelmora::InputSystem::InputData::PointerInput;

namespace {

// One report of either event; pressed tells which event raised it, so it can be compared with the
// contact flag inside the input.
struct Reported {
    bool pressed;
    PointerInput input;
    double time;
};

class PointerInputTest : public InputSystemFixture {
protected:
    void SetUp() override {
        InputSystemFixture::SetUp();
        map = std::make_shared<ControlsMap>();
        manager = std::make_shared<PointerInputManager>(map);
        // The subscriptions are made before Initialize, so no early report is missed, and are kept
        // in the fixture for the length of the test.
        subscriptions.push_back(manager->Pressed.Subscribe([this](PointerInput input, double time) {
            reports.push_back({true, input, time});
        }));
        subscriptions.push_back(manager->Released.Subscribe([this](PointerInput input, double time) {
            reports.push_back({false, input, time});
        }));
        manager->Initialize();
    }

    std::shared_ptr<ControlsMap> map;
    std::shared_ptr<PointerInputManager> manager;
    std::vector<Reported> reports;
    std::vector<EventSubscription> subscriptions;
};

PointerInput Input(int id, bool contact, Vector2 raw, Vector2 normalized, Vector2 delta) {
    return {id, contact, raw, normalized, delta};
}

class CountingPointer final : public ControlsMap::IPointerActions {
public:
    void OnTouch(const ControlsMap::Context&) override { ++calls; }
    int calls = 0;
};

} // namespace

TEST_F(PointerInputTest, MousePressReportsIdMinusOneNormalisedAtTheScriptedTime) {
    // The press falls between the frames at 0.2 and 0.3. The report carries 0.25, the entry's own
    // time and not that of the frame, and the scripted id 3 gives way to -1.
    Play({InputScriptEntry::PointerDown(0.25, 3, {540, 960}, PointerType::Mouse)}, 0.3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].pressed);
    EXPECT_EQ(reports[0].input, Input(-1, true, {540, 960}, {0.5f, 0.5f}, {0, 0}));
    EXPECT_DOUBLE_EQ(reports[0].time, 0.25);
}

TEST_F(PointerInputTest, MouseMovesWithoutAButtonReportReleasedWithIdMinusOneEachTime) {
    Play({InputScriptEntry::MouseMove(0.1, {108, 192}), InputScriptEntry::MouseMove(0.2, {216, 192})}, 0.3);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[0].pressed);
    EXPECT_EQ(reports[0].input.pointerId, -1);
    // The second move goes from x 108 to 216: 216 / 1080 = 0.2 is the position and 108 / 1080 =
    // 0.1 the delta. The delta is normalised like the position.
    EXPECT_EQ(reports[1].input, Input(-1, false, {216, 192}, {0.2f, 0.1f}, {0.1f, 0.0f}));
}

TEST_F(PointerInputTest, TouchesReportTheirIdsAndALiftReleasesWithTheLastPositions) {
    Play({InputScriptEntry::PointerDown(0.1, 4, {100, 100}),
          InputScriptEntry::PointerDown(0.1, 8, {200, 300}),
          InputScriptEntry::PointerMove(0.2, 4, {110, 100}), InputScriptEntry::PointerUp(0.3, 4, {120, 100})},
         0.4);
    // Two downs, one move and one lift. The move counts as pressed, and pointer 8 adds nothing
    // more because it stays down and still.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].input.pointerId, 4);
    EXPECT_EQ(reports[1].input.pointerId, 8);
    EXPECT_TRUE(reports[2].pressed);
    EXPECT_FALSE(reports[3].pressed);
    // The delta is measured from the last move at x 110, not from the press at x 100, so it is 10
    // px.
    EXPECT_EQ(reports[3].input,
              Input(4, false, {120, 100}, {120.0f / 1080, 100.0f / 1920}, {10.0f / 1080, 0}));
    EXPECT_DOUBLE_EQ(reports[3].time, 0.3);
}

TEST_F(PointerInputTest, NormalisedPositionsFollowTheScreenSize) {
    Play({InputScriptEntry::PointerDown(0.1, 0, {540, 960})}, 0.1);
    // The new size applies to the next report: 540 / 1920 = 0.28125 across and 540 / 1080 = 0.5
    // up.
    Screen::SetResolution(1920, 1080);
    Play({InputScriptEntry::PointerMove(0.2, 0, {540, 540})}, 0.2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].input.normalizedPosition, Vector2(0.5f, 0.5f));
    EXPECT_EQ(reports[1].input.normalizedPosition, Vector2(540.0f / 1920, 0.5f));
}

TEST_F(PointerInputTest, DisposeStopsTheReports) {
    // SetUp has already initialised the manager, so this ends live reports rather than preventing
    // their start.
    manager->Dispose();
    Play({InputScriptEntry::PointerDown(0.1, 0, {1, 1})}, 0.2);
    EXPECT_TRUE(reports.empty());
}

TEST_F(PointerInputTest, ControlsMapHoldsTheGameDescription) {
    const InputActionAsset& asset = *map->asset();
    std::vector<std::string> maps;
    for (const auto& entry : asset.actionMaps())
        maps.push_back(entry->name);
    // The order of the maps is compared too, so moving one in the description fails here.
    EXPECT_EQ(maps,
              (std::vector<std::string>{"JoystickMovement", "JoystickButtons", "Pointer", "ScreenTouch"}));
    EXPECT_EQ(map->actions().size(), 8u); // the table's eight: Movement, four buttons, Touch, Position, Delta
    EXPECT_EQ(map->Pointer().Touch().type, InputActionType::PassThrough);
    EXPECT_TRUE(map->Pointer().Touch().initialStateCheck);
    EXPECT_EQ(map->ScreenTouch().Delta().expectedControlType, "Delta");
    EXPECT_EQ(map->ScreenTouch().Position().processors, "ScreenNormalization");
    EXPECT_EQ(map->JoystickButtons().East().type, InputActionType::Button);

    int composites = 0;
    int pointerComposites = 0;
    // A set drops duplicates, so the size check after the loop fails if two bindings share an id.
    std::set<std::string> ids;
    for (const InputBinding& binding : map->bindings()) {
        ids.insert(binding.id);
        if (binding.isComposite) {
            ++composites;
            // The comparison adds 1 or 0, which counts the pointer composites among all
            // composites; 6 of the 8 are expected.
            pointerComposites += binding.path == "PointerInput";
            EXPECT_EQ(binding.groups, "");
        } else {
            // Bindings that are not composites must name both groups in this exact order, since
            // the whole string is compared.
            EXPECT_EQ(binding.groups, "Gamepad;Touchscreen") << binding.path;
        }
    }
    EXPECT_EQ(composites, 8);
    EXPECT_EQ(pointerComposites, 6);
    EXPECT_EQ(ids.size(), map->bindings().size());
    EXPECT_EQ(map->GamepadScheme().devices.size(), 2u);
    EXPECT_TRUE(map->GamepadScheme().devices[1].isOptional);
    EXPECT_TRUE(map->TouchscreenScheme().devices.empty());
    EXPECT_EQ(map->TouchscreenScheme().bindingGroup, "Touchscreen");
}

TEST_F(PointerInputTest, ADescriptionWithoutAMapFailsNamingIt) {
    // The other three maps are present with their actions, so the lookup of Pointer is what fails.
    const std::string text = R"({"maps": [{"name": "JoystickMovement", "actions": [{"name": "Movement"}]},
        {"name": "JoystickButtons", "actions": [{"name": "West"}, {"name": "South"}, {"name": "North"}, {"name": "East"}]},
        {"name": "ScreenTouch", "actions": [{"name": "Position"}, {"name": "Delta"}]}]})";
    try {
        ControlsMap broken(text, "broken");
        // By default FAIL returns from the test and does not throw, so the catch below sees only
        // the constructor's exception.
        FAIL() << "constructed";
    } catch (const InvalidOperationException& error) {
        EXPECT_NE(error.Message().find("'Pointer'"), std::string::npos) << error.Message();
    }
}

TEST_F(PointerInputTest, CallbacksAddedTwiceSubscribeOnceAndSettingReplaces) {
    CountingPointer first;
    CountingPointer second;
    map->Pointer().AddCallbacks(&first);
    map->Pointer().AddCallbacks(&first);
    // A null is accepted and adds nothing; the count of one below covers this and the double add.
    map->Pointer().AddCallbacks(nullptr);
    Play({InputScriptEntry::PointerDown(0.1, 0, {1, 1})}, 0.1);
    EXPECT_EQ(first.calls, 1);

    // Setting drops the callbacks added before, so first stays at 1 while the move reaches second.
    map->Pointer().SetCallbacks(&second);
    Play({InputScriptEntry::PointerMove(0.2, 0, {2, 1})}, 0.2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);

    // With this call neither local is registered any more, which matters because the map lives
    // longer than both.
    map->Pointer().RemoveCallbacks(&second);
    Play({InputScriptEntry::PointerMove(0.3, 0, {3, 1})}, 0.3);
    EXPECT_EQ(second.calls, 1);
}
