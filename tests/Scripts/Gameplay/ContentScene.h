#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/content/ContentOptions.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/SceneInstance.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/web/WebTransfers.h"

#include <chrono>
#include <string>

namespace GameplayTests {

// Runs frames of no game time until the handle is done (waiting briefly on transfers between them);
// throws TimeoutException after ten seconds of real time.
inline void SettleWithoutGameTime(Engine::EngineRuntime& runtime,
                                  const Engine::Content::ContentHandle& handle) {
    const auto start = std::chrono::steady_clock::now();
    while (!handle.IsDone()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10))
            throw Engine::TimeoutException("The content operation did not end.");
        Engine::Web::WebTransfers::WaitForActivity(20);
        runtime.RunFrames(1, 0.0);
    }
}

// The game's content scene `key` through the content stand-in, as the scene loader gets it: the shipped
// catalog, the remote folder by file URL, the cache in the run's data folder. The scene's bundles are
// fetched first, in frames of no game time, so the scene is built in the next frame, as after
// SceneManager::LoadScene.
inline Engine::Content::ContentHandleOf<Engine::Content::SceneInstance>
RequestContentScene(Engine::EngineRuntime& runtime, const std::string& key) {
    using namespace Engine::Content;
    ContentSystem::Configure(ContentOptions::Defaults(std::string(KELMORA_SOURCE_DIR) + "/assets"));
    ContentHandleOf<Locations> locations = ContentSystem::LoadResourceLocationsAsync({key}, MergeMode::Union);
    SettleWithoutGameTime(runtime, locations);
    ContentHandleOf<bool> download = ContentSystem::DownloadDependenciesAsync(locations.Result(), false);
    SettleWithoutGameTime(runtime, download);
    if (download.OperationException())
        std::rethrow_exception(download.OperationException());
    download.Release();
    locations.Release();
    return ContentSystem::LoadSceneAsync(key);
}

} // namespace GameplayTests
