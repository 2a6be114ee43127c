#pragma once

// Engine::ScriptedInputSource: plays an input script (InputScript) back on the frame loop's clock.
//
// Each poll applies, in list order, every entry not yet applied whose time has come: time <= the poll's
// time (Time::realtimeSinceStartup) + TimeTolerance, so an entry at 1.0 s is not a frame late when ten
// frames of 0.1 s add up to 0.9999999999999999. An entry that the input state refuses (a pointer lifted
// by a change of source, say) is logged and skipped; the rest play on. After the last entry the
// joystick and the pointers stay as the script left them.
//
//   auto source = Engine::ScriptedInputSource::LoadFile("scripts/round.json");
//   Engine::Input::SetSource(source);
//   source->Add(Engine::InputScriptEntry::JoystickRelease(12.0));

#include "engine/input/IInputSource.h"
#include "engine/input/InputScriptEntry.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

class InputScript;

class ScriptedInputSource final : public IInputSource {
public:
    static constexpr double TimeTolerance = 1e-6;

    ScriptedInputSource() = default;
    // Throws ArgumentException naming the first faulty entry (see InputScript::Check).
    explicit ScriptedInputSource(std::vector<InputScriptEntry> entries);
    explicit ScriptedInputSource(const InputScript& script);

    // InputScript::LoadFile, then a source over its entries.
    static std::shared_ptr<ScriptedInputSource> LoadFile(const std::filesystem::path& file);

    // Appends an entry; throws ArgumentException when it does not fit after the entries before it.
    void Add(InputScriptEntry entry);

    const std::vector<InputScriptEntry>& entries() const { return entries_; }
    // The index of the next entry to apply.
    std::size_t nextEntry() const { return next_; }
    bool Finished() const { return next_ == entries_.size(); }

    void Poll(double time, InputState& input) override;

private:
    static void Apply(const InputScriptEntry& entry, InputState& input);

    std::vector<InputScriptEntry> entries_;
    std::size_t next_ = 0;
};

} // namespace Engine
