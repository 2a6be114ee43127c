/*
 * Checks input scripts read from JSON, on the way in and on the way to a running frame. Each test
 * writes text into the runtime's data folder, loads it through InputScript, ScriptedInputSource or
 * AssetDatabase, and compares the result with entries built in code. One script text and its
 * matching entry list are shared by the loading, playing and saving tests, so the two must be
 * changed together. The refusal tests run tables of bad files and check which file, JSON path and
 * message the JsonException carries.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/engine/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using InputTests::InputTest;

namespace {

// Covers both spellings of a vector, [1, 0] and {"x": 0, "y": -3}, and entries with and without
// "pointerId" and "device". Entries at equal times are allowed: pointer 4 goes down and up at 3,
// in list order.
const char* const roundScript = R"({"type": "Engine.InputScript", "fields": {"entries": [
    {"time": 0.5, "action": "joystick", "direction": [1, 0]},
    {"time": 1.0, "action": "joystick", "direction": {"x": 0, "y": -3}},
    {"time": 1.5, "action": "joystickRelease"},
    {"time": 2, "action": "pointerDown", "position": [540, 960]},
    {"time": 2.1, "action": "pointerMove", "position": [560, 960]},
    {"time": 2.2, "action": "pointerUp", "position": [580, 960]},
    {"time": 3, "action": "pointerDown", "pointerId": 4, "position": [1, 2], "device": "mouse"},
    {"time": 3, "action": "pointerUp", "pointerId": 4, "position": [1, 2]},
    {"time": 4, "action": "click", "target": "BoostButton"}]}})";

// Must stay entry for entry in step with roundScript. Left-out members show their defaults here:
// no "pointerId" gives pointer 0. The direction (0, -3) is kept as written, since loading does not
// shorten it; only the Joystick component does.
const std::vector<InputScriptEntry> roundEntries = {
    InputScriptEntry::Joystick(0.5, {1, 0}),
    InputScriptEntry::Joystick(1.0, {0, -3}),
    InputScriptEntry::JoystickRelease(1.5),
    InputScriptEntry::PointerDown(2, 0, {540, 960}),
    InputScriptEntry::PointerMove(2.1, 0, {560, 960}),
    InputScriptEntry::PointerUp(2.2, 0, {580, 960}),
    InputScriptEntry::PointerDown(3, 4, {1, 2}, PointerType::Mouse),
    InputScriptEntry::PointerUp(3, 4, {1, 2}),
    InputScriptEntry::Click(4, "BoostButton"),
};

} // namespace

// Both suffixes are dropped from the name, so round.input.json gives "round". The empty log shows
// that a well-formed script loads without a warning.
TEST_F(InputTest, ScriptFileLoadsEveryKindOfEntry) {
    auto script = InputScript::LoadFile(WriteFile("scripts/round.input.json", roundScript));
    EXPECT_EQ(script->name(), "round");
    EXPECT_EQ(script->entries(), roundEntries);
    EXPECT_TRUE(log->lines.empty());
}

// Frames of 0.25 add up exactly in binary, so each group of frames ends right on an entry's time.
// An entry due at the frame's own time is applied in that frame.
TEST_F(InputTest, ScriptLoadedFromAFileDrivesTheJoystick) {
    auto* joystick = GameObject::Create("Stick")->AddComponent<Joystick>();
    auto source = ScriptedInputSource::LoadFile(WriteFile("round.json", roundScript));
    Input::SetSource(source);

    // Two frames reach 0.5, the time of the first joystick entry. The next pair reaches 1.0, where
    // the offset (0, -3) is reported as the direction (0, -1), and the pair after that reaches the
    // release at 1.5.
    runtime.RunFrames(2, 0.25);
    EXPECT_EQ(joystick->Direction(), Vector2(1, 0));
    runtime.RunFrames(2, 0.25);
    EXPECT_EQ(joystick->Direction(), Vector2(0, -1));
    runtime.RunFrames(2, 0.25);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
    // Ten more frames bring the clock to 1.5 + 2.5 = 4.0, the time of the closing click. Nothing
    // here creates a BoostButton, yet the script still counts as finished once the click has been
    // played.
    runtime.RunFrames(10, 0.25);
    EXPECT_TRUE(source->Finished());
}

TEST_F(InputTest, ScriptIsASettingsAssetThatSavesAndLoadsBack) {
    WriteFile("assets/Input/Round.asset.json", roundScript);
    // The database is rooted at the assets folder, so the paths given to Load and Save are
    // relative to it, while WriteFile above needs the "assets/" prefix.
    auto database = std::make_shared<AssetDatabase>(runtime.PersistentDataPath() / "assets");
    auto script = database->Load<InputScript>("Input/Round.asset.json");
    EXPECT_EQ(script->entries(), roundEntries);

    database->Save(script, "Input/Copy.asset.json");
    // Reading back through a new database keeps the comparison from resting on the script object
    // the first one already loaded.
    auto fresh = std::make_shared<AssetDatabase>(runtime.PersistentDataPath() / "assets");
    EXPECT_EQ(fresh->Load<InputScript>("Input/Copy.asset.json")->entries(), roundEntries);
}

// The path points at the closest thing that exists in the file. A wrong value is named by its own
// member, as in /fields/entries/0/time, but a missing member can only be reported on its entry,
// /fields/entries/0. That is why lifting pointer 3 is reported at pointerId, while lifting the
// default pointer 0, with no such member written, is reported on the entry.
TEST_F(InputTest, MalformedScriptNamesTheFileAndTheJsonPath) {
    struct Case {
        const char* name;
        // The JSON value placed after "entries":, which need not be an array.
        const char* entries;
        // Compared in full, with entries counted from 0.
        const char* path;
        // Only a part of the message, so the wording around it may change without breaking the
        // case.
        const char* message;
    };
    const Case cases[] = {
        {"time not a number", R"([{"time": "soon", "action": "joystickRelease"}])", "/fields/entries/0/time",
         "expected a number, got a string"},
        {"no time", R"([{"action": "joystickRelease"}])", "/fields/entries/0", "needs a \"time\""},
        {"no action", R"([{"time": 1}])", "/fields/entries/0", "needs an \"action\""},
        {"unknown action", R"([{"time": 1, "action": "jump"}])", "/fields/entries/0/action",
         "'jump' is not a value of Engine.InputScriptAction"},
        {"no direction", R"([{"time": 0, "action": "joystickRelease"}, {"time": 1, "action": "joystick"}])",
         "/fields/entries/1", "a 'joystick' entry needs \"direction\""},
        {"short direction", R"([{"time": 1, "action": "joystick", "direction": [1]}])",
         "/fields/entries/0/direction", "Vector2"},
        {"no position", R"([{"time": 1, "action": "pointerDown"}])", "/fields/entries/0",
         "a 'pointerDown' entry needs \"position\""},
        {"unknown device", R"([{"time": 1, "action": "pointerDown", "position": [0, 0], "device": "pen"}])",
         "/fields/entries/0/device", "'pen' is not a pointer device (touch, mouse)"},
        {"pointer id not whole",
         R"([{"time": 1, "action": "pointerDown", "position": [0, 0], "pointerId": 1.5}])",
         "/fields/entries/0/pointerId", "expected a whole number"},
        {"entry not an object", R"([{"time": 1, "action": "joystickRelease"}, 5])", "/fields/entries/1",
         "expected an object"},
        {"entries not an array", R"({"time": 1})", "/fields/entries", "expected an array"},
        {"negative time", R"([{"time": -0.5, "action": "joystickRelease"}])", "/fields/entries/0/time",
         "finite number of seconds, 0 or more"},
        {"out of order",
         R"([{"time": 2, "action": "joystickRelease"}, {"time": 1.5, "action": "joystickRelease"}])",
         "/fields/entries/1/time", "entries must be in time order, but 1.5 comes after 2"},
        {"lift without press", R"([{"time": 1, "action": "pointerUp", "pointerId": 3, "position": [0, 0]}])",
         "/fields/entries/0/pointerId", "pointer 3 is not down"},
        {"lift of default pointer", R"([{"time": 1, "action": "pointerUp", "position": [0, 0]}])",
         "/fields/entries/0", "pointer 0 is not down"},
        {"empty target", R"([{"time": 1, "action": "click", "target": ""}])", "/fields/entries/0/target",
         "a click needs the name of the object it presses"},
    };
    for (const Case& test : cases) {
        // The closing "}}" ends the fields object and the outer object, so a case supplies nothing
        // but the entries value.
        const std::string text =
            std::string(R"({"type": "Engine.InputScript", "fields": {"entries": )") + test.entries + "}}";
        // Every case overwrites the same file, so cases cannot see each other's text.
        const auto file = WriteFile("bad.json", text);
        try {
            InputScript::LoadFile(file);
            // Reached only when the load did not throw. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << test.name << ": loaded";
        } catch (const JsonException& e) {
            // The exception gives the file with forward slashes, hence generic_string() rather
            // than string().
            EXPECT_EQ(e.File(), file.generic_string()) << test.name;
            EXPECT_EQ(e.Path(), test.path) << test.name << ": " << e.Message();
            EXPECT_NE(e.Message().find(test.message), std::string::npos) << test.name << ": " << e.Message();
        }
    }
}

// A file can be refused before its entries are looked at. A wrong type is reported at /type, but
// broken JSON and a missing type have no member to point at, so their path is empty, meaning the
// whole document.
TEST_F(InputTest, FileThatIsNoInputScriptIsRefused) {
    struct Case {
        const char* name;
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {"not JSON", R"({"type": "Engine.InputScript", "fields": )", ""},
        {"component type", R"({"type": "Engine.Joystick"})", "/type"},
        {"unknown type", R"({"type": "Game.Script"})", "/type"},
        {"other settings asset", R"({"type": "Engine.ProjectSettings"})", "/type"},
        {"no type", R"({"fields": {"entries": []}})", ""},
    };
    RegisterAssetTypes();
    for (const Case& test : cases) {
        const auto file = WriteFile("other.json", test.text);
        try {
            // Goes through ScriptedInputSource, so the loader that wraps a script in a source is
            // held to the same errors as InputScript::LoadFile.
            ScriptedInputSource::LoadFile(file);
            ADD_FAILURE() << test.name << ": loaded";
        } catch (const JsonException& e) {
            EXPECT_EQ(e.File(), file.generic_string()) << test.name;
            EXPECT_EQ(e.Path(), test.path) << test.name << ": " << e.Message();
        }
    }
    // A file that does not exist is a different kind of error: FileNotFoundException, not a
    // JsonException with a path.
    EXPECT_THROW(InputScript::LoadFile(runtime.PersistentDataPath() / "missing.json"), FileNotFoundException);
}

// An unused member is tolerated, unlike a missing or wrong one: the entry equals a plain release
// at 1, so the direction leaves no trace in it, and the log tells both where it stood and why it
// was dropped.
TEST_F(InputTest, MemberTheActionDoesNotUseIsIgnoredWithAWarning) {
    auto script = InputScript::LoadFile(WriteFile("extra.json", R"({"type": "Engine.InputScript", "fields":
        {"entries": [{"time": 1, "action": "joystickRelease", "direction": [1, 0]}]}})"));
    EXPECT_EQ(script->entries(), (std::vector<InputScriptEntry>{InputScriptEntry::JoystickRelease(1)}));
    EXPECT_TRUE(log->Contains(LogType::Warning, "/fields/entries/0/direction"));
    EXPECT_TRUE(
        log->Contains(LogType::Warning, "'direction' is not used by a 'joystickRelease' entry; ignored"));
}
