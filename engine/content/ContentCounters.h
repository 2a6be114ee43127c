#pragma once

#include <map>
#include <string>

namespace Engine::Content {

// What the content system has done since the engine started, for tests: operations started by kind
// ("Initialize", "CheckForCatalogUpdates", "UpdateCatalogs", "CleanBundleCache",
// "LoadResourceLocations", "GetDownloadSize", "DownloadDependencies", "LoadAsset", "LoadScene",
// "UnloadScene"), transfers started, and operations not yet released.
struct ContentCounters {
    std::map<std::string, int> operationsStarted;
    int transfersStarted = 0;
    int liveHandles = 0;

    int Started(const std::string& kind) const {
        auto it = operationsStarted.find(kind);
        return it == operationsStarted.end() ? 0 : it->second;
    }

    static ContentCounters& Mutable();
    static void Reset() { Mutable() = ContentCounters(); }
};

} // namespace Engine::Content
