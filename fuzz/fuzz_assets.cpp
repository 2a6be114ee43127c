// Assets, scenes and object templates: the bytes are one JSON file of the assets folder, loaded as a
// settings asset or template by path and by GUID, as a scene, and (a template) instantiated. Every
// failure must be the project's JSON or I/O error.

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneManager.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    Fuzz::RegisterEngineTypes();
    Fuzz::ResetScratch();
    const std::string text = Fuzz::Text(data, size);
    Fuzz::WriteFile(Fuzz::Scratch() / "Fuzzed.asset.json", text);
    Fuzz::WriteFile(Fuzz::Scratch() / "Scenes" / "Fuzzed.scene.json", text);
    Fuzz::WriteFile(Fuzz::Scratch() / "Other.asset.json",
                    R"({"type": "Engine.LayerDefinition", "guid": "fuzz-other"})");

    Engine::EngineRuntime runtime;
    auto database = std::make_shared<Engine::AssetDatabase>(Fuzz::Scratch());
    Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    // A broken file anywhere must not stop look-ups of the others by GUID.
    Fuzz::ExpectCleanRefusal([&] {
        Fuzz::Expect(database->LoadByGuid("fuzz-other") != nullptr, "a sound asset is not found by GUID");
    });
    Fuzz::ExpectCleanRefusal([&] {
        std::shared_ptr<Engine::Object> asset = database->Load("Fuzzed.asset.json");
        if (auto objectTemplate = std::dynamic_pointer_cast<Engine::ObjectTemplate>(asset))
            (void)Engine::Instantiate(*objectTemplate);
    });
    Fuzz::ExpectCleanRefusal([] {
        (void)Engine::SceneManager::LoadSceneNow("Fuzzed", Engine::LoadSceneMode::Single);
    });
    Fuzz::ExpectCleanRefusal([&] { runtime.RunFrames(2, 0.02); });
    return 0;
}
