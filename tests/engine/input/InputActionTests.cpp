/*
 * Tests the way from scripted pointer events to action callbacks. A typical test parses a JSON
 * asset, subscribes to an action with Record, enables the asset and calls Play, which queues
 * events and runs frames up to a given time. The callbacks fill reports and values, which the test
 * then compares; device state is read from InputSystem directly. Other tests cover parse errors
 * and their JSON paths, mouse hovering, script checks and the list of active touches.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/input/ActiveTouches.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/Vector2Composite.h"
#include "tests/engine/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using InputTests::InputTest;

namespace {

// Doubles the values it processes.
class Doubling final : public InputProcessor {
public:
    using InputProcessor::Process;
    // The using-declaration above is needed because this override would otherwise hide any other
    // Process overload of the base class.
    Vector2 Process(Vector2 value) override { return value * 2.0f; }
};

// Reads its two parts: the touch id (an integer) and the position (two floats).
class IdAndPosition final : public InputBindingComposite {
public:
    // The position in this list is the index used in ReadValue: 0 is "id" and 1 is "where".
    // Changing the order here means changing the indices there.
    static std::vector<std::string> PartNames() { return {"id", "where"}; }
    std::any ReadValue(const InputBindingCompositeContext& context) override {
        // The std::any holds exactly a std::pair<int, Vector2>, the type that IdPosition asks for
        // when it reads the value back.
        return std::make_pair(context.ReadValue<int>(0), context.ReadValue<Vector2>(1));
    }
};

struct Report {
    InputActionPhase phase;
    double time;
    InputDeviceKind device;
};

class InputActionTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Registration has to come before Parse, because the asset text refers to processors and
        // composites by these names and parsing fails on an unknown one.
        InputSystem::RegisterProcessor<Doubling>("Doubling");
        InputSystem::RegisterBindingComposite<IdAndPosition>("IdAndPosition");
        Input::SetSource(source);
    }

    // Both parameters are bare, comma-separated JSON elements without the enclosing brackets. They
    // go into a single map named "Map", which is why an action can be looked up as "Map/Touch".
    std::unique_ptr<InputActionAsset> Parse(const std::string& actions, const std::string& bindings) {
        return InputActionAsset::Parse(R"({"maps": [{"name": "Map", "actions": [)" + actions +
                                           R"(], "bindings": [)" + bindings + "]}]}",
                                       "test.inputactions");
    }

    // One handler serves all three events, so a button press that raises started and then
    // performed leaves two entries. Reports and values grow together and share their indices. The
    // handler captures this, so it must not be called once the fixture is gone.
    void Record(InputAction& action) {
        auto add = [this](const InputAction::CallbackContext& context) {
            reports.push_back({context.phase(), context.time(), context.control().device});
            // Keeps the whole context, so that a test can read its value with ReadValue after the
            // frames have run.
            values.push_back(context);
        };
        subscriptions.push_back(action.started.Subscribe(add));
        subscriptions.push_back(action.performed.Subscribe(add));
        subscriptions.push_back(action.canceled.Subscribe(add));
    }

    // Queues the events, then runs frames of 0.1 s until the clock reaches the given time. It goes
    // on from the current time, so a test can call it repeatedly with rising times; if the time is
    // already reached, no frame runs. The small tolerance keeps rounding in sums of 0.1 from
    // causing one frame too many.
    void Play(std::vector<InputScriptEntry> entries, double until) {
        for (auto& entry : entries)
            source->Add(std::move(entry));
        while (Time::realtimeSinceStartup() < until - 1e-9)
            runtime.RunFrames(1, 0.1);
    }

    // Shared with Input through SetSource, so Play can keep adding events while the source is in
    // use.
    std::shared_ptr<ScriptedInputSource> source = std::make_shared<ScriptedInputSource>();
    std::vector<Report> reports;
    std::vector<InputAction::CallbackContext> values;
    std::vector<EventSubscription> subscriptions;
};

// With the initial state check off, a touch that is already down when the asset is enabled is not
// reported by itself.
const char* const touchAction = R"({"name": "Touch", "type": "PassThrough", "initialStateCheck": false})";
// Order matters: the composite comes first and its parts follow, giving the indices 0, 1 and 2
// that the FindBinding check relies on. The processor doubles the position alone and leaves the id
// as it is. Only the position part carries a group.
const char* const touchComposite =
    R"({"name": "T0", "path": "IdAndPosition", "action": "Touch", "isComposite": true},
       {"name": "id", "path": "<Touchscreen>/touch0/touchId", "action": "Touch", "isPartOfComposite": true},
       {"name": "where", "path": "<Touchscreen>/touch0/position", "action": "Touch", "isPartOfComposite": true,
        "processors": "Doubling", "groups": "Touchscreen"})";

std::pair<int, Vector2> IdPosition(const InputAction::CallbackContext& context) {
    return context.ReadValue<std::pair<int, Vector2>>();
}

} // namespace

TEST_F(InputActionTest, PassThroughCompositeReportsOncePerEventWithItsTimeAndProcessedParts) {
    auto asset = Parse(touchAction, touchComposite);
    // Passing true asks for an exception instead of nullptr when the name is not found, so the
    // reference is never made from a null pointer.
    InputAction& touch = *asset->FindAction("Map/Touch", true);
    Record(touch);
    asset->Enable();
    // The press changes id, press, position at once: one report.
    Play({InputScriptEntry::PointerDown(0.25, 7, {10, 20}), InputScriptEntry::PointerMove(0.35, 7, {30, 20})},
         0.5);
    ASSERT_EQ(values.size(), 2u);
    // The report carries the time of the event, not of the frame: frames advance in steps of 0.1,
    // and 0.25 still comes through unchanged.
    EXPECT_DOUBLE_EQ(values[0].time(), 0.25);
    EXPECT_TRUE(values[0].performed());
    EXPECT_EQ(values[0].control().device, InputDeviceKind::Touchscreen);
    EXPECT_EQ(IdPosition(values[0]).first, 7);
    // The processor on the part doubles (10, 20) before the composite reads it.
    EXPECT_EQ(IdPosition(values[0]).second, Vector2(20, 40));
    EXPECT_DOUBLE_EQ(values[1].time(), 0.35);
    EXPECT_EQ(IdPosition(values[1]).second, Vector2(60, 40));
}

TEST_F(InputActionTest, TouchesTakeTheLowestFreeSlotAndALiftKeepsTheLastValues) {
    Input::SetSource(source);
    // Pointer 3 takes slot 0 and pointer 9 takes slot 1. The lift of 3 frees slot 0, so pointer 4
    // lands there and not in slot 2, while 9 stays in slot 1.
    Play({InputScriptEntry::PointerDown(0.1, 3, {1, 1}), InputScriptEntry::PointerDown(0.1, 9, {5, 5}),
          InputScriptEntry::PointerUp(0.2, 3, {2, 1}), InputScriptEntry::PointerDown(0.3, 4, {8, 8}),
          InputScriptEntry::PointerMove(0.4, 9, {6, 7})},
         0.5);
    const PointerDevices& devices = InputSystem::devices();
    EXPECT_EQ(devices.touch(0).id, 4);
    EXPECT_TRUE(devices.touch(0).pressed);
    EXPECT_EQ(devices.touch(0).delta, Vector2(0, 0)); // zero at a press
    EXPECT_EQ(devices.touch(1).id, 9);
    // The move from (5, 5) to (6, 7).
    EXPECT_EQ(devices.touch(1).delta, Vector2(1, 2));
    EXPECT_FALSE(devices.touch(2).pressed);
}

TEST_F(InputActionTest, LiftReportsPressOffWithItsLastIdAndPositions) {
    auto asset = InputActionAsset::Parse(R"({"maps": [{"name": "M",
        "actions": [{"name": "Press", "type": "PassThrough"}],
        "bindings": [{"path": "<Touchscreen>/touch0/press", "action": "Press"}]}]})",
                                         "press");
    Record(*asset->FindAction("Press"));
    asset->Enable();
    Play({InputScriptEntry::PointerDown(0.1, 2, {1, 1}), InputScriptEntry::PointerUp(0.2, 2, {4, 5})}, 0.3);
    // One report for the press and one for the lift. The slot keeps id 2 after the lift and takes
    // over the position given with it, so the delta is (4, 5) - (1, 1) = (3, 4).
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[1].ReadValue<float>(), 0.0f);
    EXPECT_EQ(InputSystem::devices().touch(0).id, 2);
    EXPECT_EQ(InputSystem::devices().touch(0).position, Vector2(4, 5));
    EXPECT_EQ(InputSystem::devices().touch(0).delta, Vector2(3, 4));
}

TEST_F(InputActionTest, InitialStateCheckReportsAControlAlreadyActuatedAtEnable) {
    // The touch goes down before the asset exists. With no event after Enable, a report can only
    // come from the initial state check.
    Play({InputScriptEntry::PointerDown(0.1, 1, {100, 200})}, 0.2);
    auto asset =
        Parse(R"({"name": "Touch", "type": "PassThrough", "initialStateCheck": true})", touchComposite);
    Record(*asset->FindAction("Touch"));
    asset->Enable();
    // The report is expected after the next frame, not directly from Enable.
    runtime.RunFrames(1, 0.1);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(IdPosition(values[0]).second, Vector2(200, 400));

    // The same held touch, now without the check. The first asset is still enabled and writes to
    // the same vector, so an unchanged size also shows that its check does not report a second
    // time.
    auto unchecked = Parse(touchAction, touchComposite);
    std::size_t before = values.size();
    Record(*unchecked->FindAction("Touch"));
    unchecked->Enable();
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(values.size(), before);
}

TEST_F(InputActionTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    auto asset = InputActionAsset::Parse(R"({"maps": [{"name": "M",
        "actions": [{"name": "Click", "type": "Button"}],
        "bindings": [{"path": "<Mouse>/leftButton", "action": "Click"}]}]})",
                                         "click");
    Record(*asset->FindAction("Click"));
    asset->Enable();
    // Only the press names the mouse. The move and the lift use the same pointer id 0 and are
    // treated as mouse events too, as the device of the last report shows.
    Play({InputScriptEntry::PointerDown(0.1, 0, {1, 1}, PointerType::Mouse),
          InputScriptEntry::PointerMove(0.2, 0, {2, 1}), InputScriptEntry::PointerUp(0.3, 0, {2, 1})},
         0.4);
    // The press gives two reports and the lift one. The move at 0.2 gives none, because the action
    // is bound to the button and not to the position.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].phase, InputActionPhase::Started);
    EXPECT_EQ(reports[1].phase, InputActionPhase::Performed);
    EXPECT_EQ(reports[2].phase, InputActionPhase::Canceled);
    EXPECT_DOUBLE_EQ(reports[2].time, 0.3);
    EXPECT_EQ(reports[2].device, InputDeviceKind::Mouse);
}

TEST_F(InputActionTest, TwoDVectorReadsItsPartsAsButtonsAndKeyboardPathsResolveToNothing) {
    // The composite has no "down" part, and the keyboard path is accepted but never actuated. Both
    // leave their direction at zero.
    auto asset = InputActionAsset::Parse(R"({"maps": [{"name": "M",
        "actions": [{"name": "Move", "type": "PassThrough"}],
        "bindings": [{"name": "V", "path": "2DVector", "action": "Move", "isComposite": true},
                     {"name": "up", "path": "<Touchscreen>/touch0/press", "action": "Move", "isPartOfComposite": true},
                     {"name": "right", "path": "<Touchscreen>/touch1/press", "action": "Move", "isPartOfComposite": true},
                     {"name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true}]}]})",
                                         "move");
    Record(*asset->FindAction("Move"));
    asset->Enable();
    Play({InputScriptEntry::PointerDown(0.1, 0, {1, 1}), InputScriptEntry::PointerDown(0.2, 1, {2, 2})}, 0.3);
    ASSERT_EQ(values.size(), 2u);
    // The first touch presses only "up". The second adds "right", and the sum (1, 1) is brought to
    // length 1: each part becomes 1 / sqrt(2), about 0.7071.
    EXPECT_EQ(values[0].ReadValue<Vector2>(), Vector2(0, 1));
    EXPECT_EQ(values[1].ReadValue<Vector2>(), Vector2(0.70710678f, 0.70710678f));
    // The stored value is a Vector2, and reading it as another type throws instead of converting
    // it.
    EXPECT_THROW(values[0].ReadValue<int>(), InvalidOperationException);
}

TEST_F(InputActionTest, BindingMaskAndDeviceListLeaveBindingsOut) {
    auto asset = Parse(touchAction, touchComposite);
    Record(*asset->FindAction("Touch"));
    // None of the bindings belongs to the group "Gamepad", so the press passes without a report.
    asset->SetBindingMask(InputBinding::MaskByGroup("Gamepad"));
    asset->Enable();
    Play({InputScriptEntry::PointerDown(0.1, 0, {1, 1})}, 0.2);
    EXPECT_TRUE(values.empty());
    asset->SetBindingMask(InputBinding::MaskByGroup("Touchscreen"));
    // The mask now fits, but the device list admits only the mouse while the bindings read the
    // touchscreen. Mask and list are both changed on an enabled asset and work without a new
    // Enable.
    asset->SetDevices(std::vector<InputDeviceKind>{InputDeviceKind::Mouse});
    Play({InputScriptEntry::PointerMove(0.3, 0, {2, 1})}, 0.4);
    EXPECT_TRUE(values.empty());
    // An empty optional lifts the device limit. The touch has been down since 0.1, and the single
    // report comes from the move at 0.5; changing the mask or the list causes none.
    asset->SetDevices(std::nullopt);
    Play({InputScriptEntry::PointerMove(0.5, 0, {3, 1})}, 0.6);
    EXPECT_EQ(values.size(), 1u);

    InputAction* found = nullptr;
    InputBinding byPath;
    byPath.path = "<Touchscreen>/touch0/position";
    // Returns the index of the binding, with the composite at 0, its id part at 1 and the position
    // part at 2. Without a match it returns -1 and sets found to null, even if it held an action
    // before.
    EXPECT_EQ(asset->FindBinding(byPath, found), 2);
    EXPECT_EQ(found, asset->FindAction("Touch"));
    byPath.path = "<Mouse>/delta";
    EXPECT_EQ(asset->FindBinding(byPath, found), -1);
    EXPECT_EQ(found, nullptr);
}

TEST_F(InputActionTest, DisabledActionsHearNothingAndFindActionThrowsOnlyWhenAsked) {
    auto asset = Parse(touchAction, touchComposite);
    InputAction& touch = *asset->FindAction("Touch");
    Record(touch);
    asset->Enable();
    // The handlers stay subscribed; it is the disabled state alone that keeps the events from
    // them.
    asset->Disable();
    Play({InputScriptEntry::PointerDown(0.1, 0, {1, 1})}, 0.2);
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(touch.enabled());
    EXPECT_TRUE(asset->Contains(&touch));
    // An unknown name gives nullptr by default and an ArgumentException when the second argument
    // is true.
    EXPECT_EQ(asset->FindAction("Nope"), nullptr);
    EXPECT_THROW(asset->FindAction("Map/Nope", true), ArgumentException);
}

// The path is compared in full, while message is only a fragment that has to occur somewhere in
// the error text.
struct ParseFault {
    const char* description;
    const char* path;
    const char* message;
};

// Takes its SetUp from InputActionTest, so the usual processors and composites are registered.
// WithParamInterface only adds the parameter, since the fixture is already a test class.
class InputActionParseFaults : public InputActionTest, public ::testing::WithParamInterface<ParseFault> {};

TEST_P(InputActionParseFaults, NameTheJsonPath) {
    const ParseFault& fault = GetParam();
    try {
        // The second argument is the name that File() gives back. FAIL is reached only if Parse
        // returns without throwing, and any exception other than JsonException fails the test as
        // well.
        InputActionAsset::Parse(fault.description, "controls.inputactions");
        FAIL() << "parsed";
    } catch (const JsonException& error) {
        EXPECT_EQ(error.File(), "controls.inputactions");
        EXPECT_EQ(error.Path(), fault.path);
        EXPECT_NE(error.Message().find(fault.message), std::string::npos) << error.Message();
    }
}

// A missing member is reported at the object that lacks it, with an empty path for the document
// root, and a wrong value at the member that holds it. Indices count from zero, so "/maps/1/name"
// is the second of two equal names. The "Nope" case needs the raw string delimiter j, because its
// text contains a closing bracket followed by a quote, which would end a plain raw string.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, InputActionParseFaults,
    ::testing::Values(
        ParseFault{R"({"name": "x"})", "", "\"maps\" is missing"},
        ParseFault{R"({"maps": [{"actions": []}]})", "/maps/0", "\"name\" is missing"},
        ParseFault{R"({"maps": [{"name": "A"}, {"name": "A"}]})", "/maps/1/name", "already a map 'A'"},
        ParseFault{R"({"maps": [{"name": "A", "actions": [{"name": "B", "type": "Hold"}]}]})",
                   "/maps/0/actions/0/type", "'Hold' is not an action type"},
        ParseFault{R"j({"maps": [{"name": "A", "actions": [{"name": "B", "processors": "Nope(x=1)"}]}]})j",
                   "/maps/0/actions/0/processors", "no processor is registered as 'Nope'"},
        ParseFault{R"({"maps": [{"name": "A", "actions": [{"name": "B", "interactions": "Tap"}]}]})",
                   "/maps/0/actions/0/interactions", "not supported"},
        ParseFault{R"({"maps": [{"name": "A", "actions": [{"name": "B"}],
                      "bindings": [{"path": "<Mouse>/wheel", "action": "B"}]}]})",
                   "/maps/0/bindings/0/path", "the mouse has no control 'wheel'"},
        ParseFault{R"({"maps": [{"name": "A", "actions": [{"name": "B"}],
                      "bindings": [{"path": "<Touchscreen>/touch5/press", "action": "B"}]}]})",
                   "/maps/0/bindings/0/path", "touch0 to touch4"},
        ParseFault{R"({"maps": [{"name": "A", "actions": [{"name": "B"}],
                      "bindings": [{"path": "<Mouse>/position", "action": "C"}]}]})",
                   "/maps/0/bindings/0/action", "no action 'C'"},
        ParseFault{R"({"maps": [{"name": "A", "actions": [{"name": "B"}],
                      "bindings": [{"path": "Star", "action": "B", "isComposite": true}]}]})",
                   "/maps/0/bindings/0/path", "no binding composite is registered as 'Star'"},
        ParseFault{R"({"maps": [{"name": "A", "actions": [{"name": "B"}],
                      "bindings": [{"name": "up", "path": "<Keyboard>/w", "action": "B", "isPartOfComposite": true}]}]})",
                   "/maps/0/bindings/0", "must follow a composite"},
        ParseFault{R"({"maps": [{"name": "A", "actions": [{"name": "B"}],
                      "bindings": [{"path": "2DVector", "action": "B", "isComposite": true},
                                   {"name": "top", "path": "<Keyboard>/w", "isPartOfComposite": true}]}]})",
                   "/maps/0/bindings/1/name", "'top' is not a part"},
        ParseFault{
            R"({"maps": [], "controlSchemes": [{"name": "S", "devices": [{"devicePath": "<Joystick>"}]}]})",
            "/controlSchemes/0/devices/0/devicePath", "unknown device"},
        ParseFault{R"({"maps": [{"name": "A", "actions": "none"}]})", "/maps/0/actions",
                   "expected an array"}));

TEST_F(InputActionTest, MouseMoveHoversWithTheLastPressIdAndIsRefusedWhileTheButtonIsHeld) {
    // Press and lift both happen at 0.1, so the hover at 0.2 is the only event left in the last
    // frame.
    Play({InputScriptEntry::PointerDown(0.1, 5, {1, 1}, PointerType::Mouse),
          InputScriptEntry::PointerUp(0.1, 5, {1, 1}), InputScriptEntry::MouseMove(0.2, {30, 40})},
         0.2);
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].phase, PointerPhase::Hover);
    // A hover entry has no id of its own and goes by the last press, here 5. The button is up, so
    // the mouse is not listed among the pointers.
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, 5);
    EXPECT_TRUE(Input::pointers().empty());
    // Measured from the lift: (30, 40) - (1, 1) = (29, 39).
    EXPECT_EQ(InputSystem::devices().mouse().delta, Vector2(29, 39));

    // While the button is held, a movement has to be a PointerMove. Check returns the fault
    // instead of throwing, with the index of the entry, 1, and the member that is wrong.
    const std::vector<InputScriptEntry> held = {
        InputScriptEntry::PointerDown(0, 0, {1, 1}, PointerType::Mouse),
        InputScriptEntry::MouseMove(1, {2, 2})};
    const auto fault = InputScript::Check(held);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->index, 1u);
    EXPECT_EQ(fault->member, "action");
    // The file form with the action "mouseMove" has to give the same entry as the factory
    // function.
    auto script = InputScript::LoadFile(
        WriteFile("hover.json", R"({"type": "Engine.InputScript", "fields": {"entries": [
        {"time": 0, "action": "mouseMove", "position": [3, 4]}]}})"));
    EXPECT_EQ(script->entries().at(0), InputScriptEntry::MouseMove(0, {3, 4}));
}

TEST_F(InputActionTest, ActiveTouchesAreCountedAndKeepTouchesLiftedThisFrame) {
    // Before the first Enable even reading the list is an error.
    EXPECT_THROW(ActiveTouches::touches(), InvalidOperationException);
    // Enabling is counted: two calls to Enable and one to Disable leave it on, and only the
    // Disable at the end of the test switches it off.
    ActiveTouches::Enable();
    ActiveTouches::Enable();
    ActiveTouches::Disable();
    Play({InputScriptEntry::PointerDown(0.1, 1, {1, 1}),
          InputScriptEntry::PointerDown(0.1, 0, {2, 2}, PointerType::Mouse)},
         0.2);
    // Two pointers are down, but the mouse is not counted as a touch.
    ASSERT_EQ(ActiveTouches::touches().size(), 1u);
    // The lift falls into the last frame that Play runs, so the touch is still listed, with the
    // position of the lift. One more frame removes it.
    Play({InputScriptEntry::PointerUp(0.3, 1, {3, 3})}, 0.3);
    ASSERT_EQ(ActiveTouches::touches().size(), 1u);
    EXPECT_EQ(ActiveTouches::touches()[0].position, Vector2(3, 3));
    runtime.RunFrames(1, 0.1);
    EXPECT_TRUE(ActiveTouches::touches().empty());
    ActiveTouches::Disable();
    EXPECT_FALSE(ActiveTouches::enabled());
}
