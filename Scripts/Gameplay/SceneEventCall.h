#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <string>
#include <vector>

namespace Game::Gameplay {

// One call of a scene event list that designers wire in the editor (a leader's "OnDemoted", say): the
// saved form of "call this method on that object". Two methods are known:
//   "SetEnabled" on a behaviour (a component's local id) with `argument` as the new enabled flag;
//   "SetActive" on a game object (an object's local id) with `argument` as the new active flag.
// Fields "target", "method", "argument". A call whose target is gone does nothing; a method the target
// does not have is logged as an error and skipped.
struct SceneEventCall {
    Engine::Ref<Engine::Object> target;
    std::string method;
    bool argument = false;

    static void Describe(Engine::TypeDescription<SceneEventCall>& type);

    void Invoke() const;
    // Each call in list order.
    static void InvokeAll(const std::vector<SceneEventCall>& calls);
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::SceneEventCall, "Game.Gameplay.SceneEventCall")
