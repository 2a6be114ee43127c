/*
 * Holds a list of timed input entries and checks that they form a consistent sequence. Check walks
 * the list once, carrying the last time and the pointers that are down, and stops at the first
 * fault. The constructor turns a fault into an ArgumentException, while the codec in
 * InputScriptEntry.cpp runs the same Check on entries from a file and reports the fault at its
 * JSON path.
 */
#include "engine/input/InputScript.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetSerializer.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <cmath>
#include <map>

namespace Engine {

InputScript::InputScript(std::vector<InputScriptEntry> entries) {
    if (std::optional<Fault> fault = Check(entries))
        throw ArgumentException(FaultMessage(*fault), "entries");
    entries_ = std::move(entries);
}

void InputScript::Describe(TypeDescription<InputScript>& type) {
    type.Field("entries", &InputScript::entries_);
}

std::string InputScript::FaultMessage(const Fault& fault) {
    std::string text = "Input script entry " + std::to_string(fault.index);
    if (!fault.member.empty())
        text += " (" + fault.member + ")";
    return text + ": " + fault.message + ".";
}

// Returns nothing for a valid list, an empty one included. Pointers still down at the end are no
// fault, and a joystickRelease needs no joystick entry before it.
std::optional<InputScript::Fault> InputScript::Check(const std::vector<InputScriptEntry>& entries) {
    auto finite = [](Vector2 value) {
        return std::isfinite(value.x) && std::isfinite(value.y);
    };
    // Pointer id -> the index of the entry that put it down.
    std::map<int, std::size_t> down;
    double previousTime = 0.0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const InputScriptEntry& entry = entries[i];
        // NaN compares false with everything, so without isfinite it would slip past both the
        // negative test and the order test.
        if (!std::isfinite(entry.time) || entry.time < 0.0)
            return Fault{
                i, "time",
                Format("the time must be a finite number of seconds, 0 or more, got {0}", entry.time)};
        // Equal times pass: 1.0, 1.0, 2.0 is accepted, while 1.0, 2.0, 1.5 faults at index 2.
        if (entry.time < previousTime)
            return Fault{
                i, "time",
                Format("entries must be in time order, but {0} comes after {1}", entry.time, previousTime)};
        previousTime = entry.time;
        const std::string pointer = "pointer " + std::to_string(entry.pointerId);
        switch (entry.action) {
        case InputScriptAction::Joystick:
            if (!finite(entry.direction))
                return Fault{i, "direction", "the direction must be finite"};
            break;
        case InputScriptAction::JoystickRelease:
            break;
        case InputScriptAction::PointerDown:
            if (!finite(entry.position))
                return Fault{i, "position", "the position must be finite"};
            // The stored index lets the message name the earlier press: pointer 0 down at entries
            // 1 and 3, with no lift between, faults at 3 as down "since entry 1".
            if (auto it = down.find(entry.pointerId); it != down.end())
                return Fault{i, "pointerId",
                             pointer + " is already down (since entry " + std::to_string(it->second) + ")"};
            down.emplace(entry.pointerId, i);
            break;
        case InputScriptAction::PointerMove:
        case InputScriptAction::PointerUp:
            if (!finite(entry.position))
                return Fault{i, "position", "the position must be finite"};
            // A move or lift needs a press first. A lift then frees the id, so down, up, down with
            // one id is valid.
            if (down.count(entry.pointerId) == 0)
                return Fault{i, "pointerId", pointer + " is not down"};
            if (entry.action == InputScriptAction::PointerUp)
                down.erase(entry.pointerId);
            break;
        case InputScriptAction::MouseMove:
            if (!finite(entry.position))
                return Fault{i, "position", "the position must be finite"};
            // The device is taken from the entry that pressed, since moves and lifts have no
            // device member in files. A touch that is down doesn't block a mouse move.
            for (const auto& [id, index] : down)
                if (entries[index].device == PointerType::Mouse)
                    return Fault{i, "action",
                                 "the mouse button is held (since entry " + std::to_string(index) +
                                     "): move it with pointerMove"};
            break;
        case InputScriptAction::Click:
            if (entry.target.empty())
                return Fault{i, "target", "a click needs the name of the object it presses"};
            break;
        default:
            return Fault{i, "action", "unknown action " + std::to_string(static_cast<int>(entry.action))};
        }
    }
    return std::nullopt;
}

std::shared_ptr<InputScript> InputScript::LoadFile(const std::filesystem::path& file) {
    // Registered ahead of CreateAsset, which is given the type only as a name inside the document.
    TypeRegistry::Register<InputScript>();
    const std::string display = file.generic_string();
    const Json document = JsonFile::Read(file, display);
    AssetReader reader(display);
    reader.SetLocalReferencesAllowed(false);
    std::shared_ptr<ScriptableObject> asset = AssetSerializer::CreateAsset(document, reader);
    auto script = std::dynamic_pointer_cast<InputScript>(asset);
    // The cast gives null for an asset of another type. The "type" scope puts that member in the
    // error's path, and Fail has to throw, as the code below dereferences `script`.
    if (!script) {
        auto scope = reader.Enter("type");
        reader.Fail("expected an input script (\"" + std::string(FullTypeName<InputScript>()) + "\"), got '" +
                    document["type"].get<std::string>() + "'");
    }
    AssetSerializer::ReadAssetFields(*script, document, reader);
    const std::string name = file.filename().string();
    // "tap.input.json" gives "tap"; without a dot, find returns npos and substr keeps the whole
    // name.
    script->SetName(name.substr(0, name.find('.')));
    return script;
}

} // namespace Engine
