#pragma once

// Engine::QualitySettings: the project's graphics quality levels and the one selected. Nothing draws, so
// a level is a name and an index that game code selects and tests read.
//
// The levels are project data; by default there are two, "Low" (0) and "High" (1), and "High" is
// selected. Selection and names belong to the running EngineRuntime and return to the defaults when it
// ends. Main thread only.

#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
public:
    QualitySettings() = delete;

    static const std::vector<std::string>& names();
    // Replaces the levels (at least one; ArgumentException otherwise) and selects the last one.
    static void SetNames(std::vector<std::string> names);

    static int GetQualityLevel();
    // Throws ArgumentOutOfRangeException for an index outside the levels. `applyExpensiveChanges` is
    // accepted for the callers' sake; nothing here is expensive.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

} // namespace Engine
