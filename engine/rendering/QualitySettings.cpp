/*
 * Keeps the level names and the selected index together in one function-local static. Reads go
 * straight to it, while writes pass through WriteLevels, which arranges for the defaults to return
 * when the current runtime shuts down.
 */
#include "engine/rendering/QualitySettings.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

struct Levels {
    std::vector<std::string> names{"Low", "High"};
    int current = 1;
    bool resetRegistered = false;
};

Levels& ReadLevels() {
    static Levels levels;
    return levels;
}

Levels& WriteLevels() {
    Levels& levels = ReadLevels();
    if (!levels.resetRegistered && EngineRuntime::Current() != nullptr) {
        levels.resetRegistered = true;
        // Assigning a fresh Levels also clears resetRegistered, so the first write in the next
        // runtime registers a reset of its own.
        EngineRuntime::AtShutdown([] { ReadLevels() = Levels{}; });
    }
    return levels;
}

} // namespace

const std::vector<std::string>& QualitySettings::names() {
    return ReadLevels().names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty())
        throw ArgumentException("The project needs at least one quality level.");
    Levels& levels = WriteLevels();
    levels.names = std::move(names);
    // Selecting the last level keeps the index valid when the list shrinks: three names give index
    // 2.
    levels.current = static_cast<int>(levels.names.size()) - 1;
}

int QualitySettings::GetQualityLevel() {
    return ReadLevels().current;
}

void QualitySettings::SetQualityLevel(int index, bool) {
    Levels& levels = WriteLevels();
    if (index < 0 || index >= static_cast<int>(levels.names.size()))
        throw ArgumentOutOfRangeException("index", "Quality level " + std::to_string(index) +
                                                       " does not exist (" +
                                                       std::to_string(levels.names.size()) + " levels).");
    levels.current = index;
}

} // namespace Engine
