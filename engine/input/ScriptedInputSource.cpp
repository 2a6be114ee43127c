/*
 * Plays a list of timed entries into an InputState, with next_ marking the first one not yet
 * applied. Poll advances that index and hands each due entry to Apply, which calls the matching
 * writer. Entries are never removed once played, so Add can check a new one against the whole
 * list.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

#include <optional>

namespace Engine {

namespace {

void CheckEntries(const std::vector<InputScriptEntry>& entries) {
    if (std::optional<InputScript::Fault> fault = InputScript::Check(entries))
        throw ArgumentException(InputScript::FaultMessage(*fault), "entries");
}

} // namespace

ScriptedInputSource::ScriptedInputSource(std::vector<InputScriptEntry> entries)
    : entries_(std::move(entries)) {
    // Checks the member, because the parameter has already been moved from.
    CheckEntries(entries_);
}

ScriptedInputSource::ScriptedInputSource(const InputScript& script) : entries_(script.entries()) {}

std::shared_ptr<ScriptedInputSource> ScriptedInputSource::LoadFile(const std::filesystem::path& file) {
    // The source copies the entries, so the loaded script need not outlive this call.
    return std::make_shared<ScriptedInputSource>(*InputScript::LoadFile(file));
}

void ScriptedInputSource::Add(InputScriptEntry entry) {
    // Appended first because the check works on a complete list; on failure the entry is taken off
    // again and the list is as before.
    entries_.push_back(std::move(entry));
    try {
        CheckEntries(entries_);
    } catch (...) {
        entries_.pop_back();
        throw;
    }
}

void ScriptedInputSource::Poll(double time, InputState& input) {
    // Stops at the first entry not yet due. With entries at 0.5, 1.0 and 1.5, a first poll at 1.0
    // applies two.
    while (next_ < entries_.size() && entries_[next_].time <= time + TimeTolerance) {
        // Advances before applying, so a refused entry is not retried at the next poll.
        const InputScriptEntry& entry = entries_[next_++];
        try {
            Apply(entry, input);
        } catch (const Exception& refused) {
            Debug::LogException(refused);
        }
    }
}

void ScriptedInputSource::Apply(const InputScriptEntry& entry, InputState& input) {
    switch (entry.action) {
    case InputScriptAction::Joystick:
        input.SetJoystick(entry.direction);
        break;
    case InputScriptAction::JoystickRelease:
        input.ReleaseJoystick();
        break;
    case InputScriptAction::PointerDown:
        // Events carry the entry's own time, not the poll's.
        input.PointerDown(entry.pointerId, entry.device, entry.position, entry.time);
        break;
    case InputScriptAction::PointerMove:
        input.PointerMove(entry.pointerId, entry.position, entry.time);
        break;
    case InputScriptAction::PointerUp:
        input.PointerUp(entry.pointerId, entry.position, entry.time);
        break;
    case InputScriptAction::Click:
        input.Click(entry.target);
        break;
    case InputScriptAction::MouseMove:
        input.MouseMove(entry.position, entry.time);
        break;
    }
}

} // namespace Engine
