#pragma once

// Engine::InputScript: a list of timed input entries (InputScriptEntry) that a ScriptedInputSource
// plays back, so tests and headless runs of the game can be driven without a screen. A settings asset:
//
//   {"type": "Engine.InputScript",
//    "fields": {"entries": [
//      {"time": 0.5, "action": "joystick", "direction": [1, 0]},
//      {"time": 2.0, "action": "joystick", "direction": [0, -1]},
//      {"time": 3.0, "action": "joystickRelease"},
//      {"time": 3.5, "action": "pointerDown", "pointerId": 0, "position": [540, 960]},
//      {"time": 3.6, "action": "pointerUp", "pointerId": 0, "position": [540, 960]},
//      {"time": 4.0, "action": "click", "target": "BoostButton"}]}}
//
// Times are seconds of real time since the runtime started (Time::realtimeSinceStartup, the clock's
// time, the manual clock's in tests): a time scale of 0 (a pause window) does not stop a script, so a
// script can press the window's buttons. Loaded through the AssetDatabase like any settings asset, or
// from any file with LoadFile (a script given on the command line).
//
// A script is checked as a whole (Check): times finite, 0 or more and in order (equal times run in list
// order); directions and positions finite; a pointer goes down before it moves or lifts, and not twice;
// a click names its target. In a file a fault is a JsonException naming the file and the JSON path of
// the entry (or of its member).

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "engine/input/InputScriptEntry.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class InputScript : public ScriptableObject {
public:
    // The first thing wrong with a list of entries: the entry's index, the member at fault ("time",
    // "direction", "pointerId", ...; empty for the entry as a whole) and what is wrong.
    struct Fault {
        std::size_t index = 0;
        std::string member;
        std::string message;
    };

    InputScript() = default;
    // Throws ArgumentException naming the first faulty entry.
    explicit InputScript(std::vector<InputScriptEntry> entries);

    static void Describe(TypeDescription<InputScript>& type);

    const std::vector<InputScriptEntry>& entries() const { return entries_; }

    // Reads a settings-asset file of type "Engine.InputScript" from anywhere. Throws
    // FileNotFoundException for a missing file and JsonException (file and JSON path) for a malformed
    // one or one of another type. The script's name() is the file name up to its first dot.
    static std::shared_ptr<InputScript> LoadFile(const std::filesystem::path& file);

    static std::optional<Fault> Check(const std::vector<InputScriptEntry>& entries);
    // "Input script entry 3 (time): ..." for exception messages.
    static std::string FaultMessage(const Fault& fault);

private:
    std::vector<InputScriptEntry> entries_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::InputScript, "Engine.InputScript")
