/*
 * Builds script entries in code and converts lists of them to and from JSON. MembersOf is the
 * shared table: ReadEntry uses it to demand, accept or warn about members, and WriteEntry to
 * choose what to put out. Reading goes from the array codec to ReadEntry for each object and
 * ReadMember for its members, then InputScript::Check judges the whole list. The reader's scopes
 * track the JSON path for messages, so each must stay open while its value is handled.
 */
#include "engine/input/InputScriptEntry.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/FieldCodec.h"
#include "engine/input/InputScript.h"

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

// Like the other factories, leaves members the action doesn't use at their defaults, so that ==
// can match it with the same entry read from a file. Nothing is validated here; that is left to
// InputScript::Check.
InputScriptEntry InputScriptEntry::Joystick(double time, Vector2 direction) {
    InputScriptEntry entry;
    entry.time = time;
    entry.action = InputScriptAction::Joystick;
    entry.direction = direction;
    return entry;
}

InputScriptEntry InputScriptEntry::JoystickRelease(double time) {
    InputScriptEntry entry;
    entry.time = time;
    entry.action = InputScriptAction::JoystickRelease;
    return entry;
}

InputScriptEntry InputScriptEntry::PointerDown(double time, int pointerId, Vector2 position,
                                               PointerType device) {
    InputScriptEntry entry;
    entry.time = time;
    entry.action = InputScriptAction::PointerDown;
    entry.pointerId = pointerId;
    entry.position = position;
    entry.device = device;
    return entry;
}

InputScriptEntry InputScriptEntry::PointerMove(double time, int pointerId, Vector2 position) {
    InputScriptEntry entry;
    entry.time = time;
    entry.action = InputScriptAction::PointerMove;
    entry.pointerId = pointerId;
    entry.position = position;
    return entry;
}

InputScriptEntry InputScriptEntry::PointerUp(double time, int pointerId, Vector2 position) {
    InputScriptEntry entry;
    entry.time = time;
    entry.action = InputScriptAction::PointerUp;
    entry.pointerId = pointerId;
    entry.position = position;
    return entry;
}

InputScriptEntry InputScriptEntry::Click(double time, std::string target) {
    InputScriptEntry entry;
    entry.time = time;
    entry.action = InputScriptAction::Click;
    entry.target = std::move(target);
    return entry;
}

InputScriptEntry InputScriptEntry::MouseMove(double time, Vector2 position) {
    InputScriptEntry entry;
    entry.time = time;
    entry.action = InputScriptAction::MouseMove;
    entry.position = position;
    entry.device = PointerType::Mouse;
    return entry;
}

namespace {

// A value with no row in the name table comes out as "?".
std::string_view ActionName(InputScriptAction action) {
    for (const auto& entry : EnumNames<InputScriptAction>::entries)
        if (entry.value == action)
            return entry.name;
    return "?";
}

// The members an entry of `action` reads besides "time" and "action".
std::span<const std::string_view> MembersOf(InputScriptAction action) {
    // Static storage is needed: the returned span points into these arrays and would dangle if
    // they were locals of the call.
    static constexpr std::string_view joystick[] = {"direction"};
    static constexpr std::string_view pointerDown[] = {"pointerId", "position", "device"};
    static constexpr std::string_view pointer[] = {"pointerId", "position"};
    static constexpr std::string_view click[] = {"target"};
    static constexpr std::string_view mouseMove[] = {"position"};
    switch (action) {
    case InputScriptAction::Joystick:
        return joystick;
    case InputScriptAction::JoystickRelease:
        return {};
    case InputScriptAction::PointerDown:
        return pointerDown;
    case InputScriptAction::PointerMove:
    case InputScriptAction::PointerUp:
        return pointer;
    case InputScriptAction::Click:
        return click;
    case InputScriptAction::MouseMove:
        return mouseMove;
    }
    return {};
}

// These two have defaults in InputScriptEntry, so a pointerDown with only a position besides its
// time is complete: pointer 0, touch.
bool IsRequired(std::string_view member) {
    return member != "pointerId" && member != "device";
}

// The match is case-sensitive, so "Mouse" fails. No return follows Fail, which therefore has to
// throw.
PointerType ReadDevice(const Json& value, AssetReader& reader) {
    const std::string& name = reader.ReadString(value);
    if (name == "touch")
        return PointerType::Touch;
    if (name == "mouse")
        return PointerType::Mouse;
    reader.Fail("'" + name + "' is not a pointer device (touch, mouse)");
}

// Called only with names from MembersOf. A name added there needs a branch here and in WriteEntry,
// or its value is dropped without a message.
void ReadMember(std::string_view member, const Json& value, InputScriptEntry& entry, AssetReader& reader) {
    if (member == "direction")
        FieldCodec<Vector2>::Read(value, entry.direction, reader);
    else if (member == "position")
        FieldCodec<Vector2>::Read(value, entry.position, reader);
    else if (member == "pointerId")
        FieldCodec<int>::Read(value, entry.pointerId, reader);
    else if (member == "device")
        entry.device = ReadDevice(value, reader);
    else if (member == "target")
        entry.target = reader.ReadString(value);
}

InputScriptEntry ReadEntry(const Json& value, AssetReader& reader) {
    reader.ExpectObject(value);
    InputScriptEntry entry;
    if (!value.contains("time"))
        reader.Fail("an input script entry needs a \"time\" (seconds)");
    if (!value.contains("action"))
        reader.Fail("an input script entry needs an \"action\"");
    {
        // The braces close each scope right after its value, so later messages point at the entry
        // again, not at "time".
        auto scope = reader.Enter("time");
        entry.time = reader.ReadNumber(value["time"]);
    }
    {
        // Read before the remaining members because the action decides which of them are allowed.
        auto scope = reader.Enter("action");
        FieldCodec<InputScriptAction>::Read(value["action"], entry.action, reader);
    }
    // A mouseMove takes no "device" member, so the default of touch has to be replaced here, as
    // the MouseMove factory does.
    if (entry.action == InputScriptAction::MouseMove)
        entry.device = PointerType::Mouse;
    const std::span<const std::string_view> members = MembersOf(entry.action);
    const std::string_view actionName = ActionName(entry.action);
    // Missing members are caught before the others are read: a joystick entry without "direction"
    // fails here instead of keeping the default one.
    for (std::string_view member : members)
        if (IsRequired(member) && !value.contains(member))
            reader.Fail("a '" + std::string(actionName) + "' entry needs \"" + std::string(member) + "\"");
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (key == "time" || key == "action")
            continue;
        auto scope = reader.Enter(key);
        bool used = false;
        for (std::string_view member : members)
            used = used || member == key;
        // An extra member doesn't fail the load: "target" on a joystick entry is skipped with a
        // warning.
        if (used)
            ReadMember(key, it.value(), entry, reader);
        else
            reader.Warn("'" + key + "' is not used by a '" + std::string(actionName) + "' entry; ignored");
    }
    return entry;
}

// Writes a pointerDown's device even when it is the default, and leaves out members the action
// doesn't use, so values set in those don't survive a round trip.
Json WriteEntry(const InputScriptEntry& entry, AssetWriter& writer) {
    Json object = Json::object();
    object["time"] = AssetWriter::Number(entry.time);
    object["action"] = std::string(ActionName(entry.action));
    for (std::string_view member : MembersOf(entry.action)) {
        const std::string key(member);
        if (member == "direction")
            object[key] = FieldCodec<Vector2>::Write(entry.direction, writer);
        else if (member == "position")
            object[key] = FieldCodec<Vector2>::Write(entry.position, writer);
        else if (member == "pointerId")
            object[key] = entry.pointerId;
        else if (member == "device")
            object[key] = entry.device == PointerType::Mouse ? "mouse" : "touch";
        else if (member == "target")
            object[key] = entry.target;
    }
    return object;
}

} // namespace

void FieldCodec<std::vector<InputScriptEntry>>::Read(const Json& value, std::vector<InputScriptEntry>& field,
                                                     AssetReader& reader) {
    reader.ExpectArray(value);
    // Collected in a local list, so `field` keeps its old content if an entry or the final check
    // fails.
    std::vector<InputScriptEntry> entries;
    entries.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto scope = reader.Enter(i);
        entries.push_back(ReadEntry(value[i], reader));
    }
    if (std::optional<InputScript::Fault> fault = InputScript::Check(entries)) {
        auto entryScope = reader.Enter(fault->index);
        // Optional because the member may be absent from the file: a second pointerDown that
        // leaves out "pointerId" clashes on the default 0, and the path then stops at the entry.
        // Declared outside the if so that the scope lasts until Fail.
        std::optional<AssetReader::PathScope> memberScope;
        if (!fault->member.empty() && value[fault->index].contains(fault->member))
            memberScope.emplace(reader.Enter(fault->member));
        reader.Fail(fault->message);
    }
    field = std::move(entries);
}

Json FieldCodec<std::vector<InputScriptEntry>>::Write(const std::vector<InputScriptEntry>& field,
                                                      AssetWriter& writer) {
    Json array = Json::array();
    // List order is kept, since it decides which of two entries with equal times runs first.
    for (const InputScriptEntry& entry : field)
        array.push_back(WriteEntry(entry, writer));
    return array;
}

} // namespace Engine
