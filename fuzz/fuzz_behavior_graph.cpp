// Behaviour graphs: the bytes are the fields of a graph asset. A graph that loads is run by an agent
// for a few frames; loading fails only with the project's JSON error.

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    Fuzz::RegisterEngineTypes();
    Fuzz::ResetScratch();
    Fuzz::WriteFile(Fuzz::Scratch() / "Graph.asset.json",
                    R"({"type": "Engine.BehaviorGraph", "fields": )" + Fuzz::Text(data, size) + "}");
    Engine::EngineRuntime runtime;
    auto database = std::make_shared<Engine::AssetDatabase>(Fuzz::Scratch());
    std::shared_ptr<Engine::BehaviorGraph> graph;
    Fuzz::ExpectCleanRefusal([&] { graph = database->Load<Engine::BehaviorGraph>("Graph.asset.json"); });
    if (!graph)
        return 0;
    Fuzz::ExpectCleanRefusal([&] {
        Engine::GameObject* bot = Engine::GameObject::Create("Bot");
        bot->AddComponent<Engine::BehaviorGraphAgent>()->SetGraph(graph);
        runtime.RunFrames(5, 0.02);
    });
    return 0;
}
