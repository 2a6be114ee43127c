#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class StateMachineBehaviour;

// One state of a controller's layer: the clip it plays is reduced to its length in seconds and whether it
// loops. A length of 0 counts as played through at the state's first update.
struct AnimatorControllerState {
    static void Describe(TypeDescription<AnimatorControllerState>& type);

    std::string name;
    float length = 1.0f;
    bool loop = false;
    // Field "behaviours": the state's behaviour assets, instantiated per animator.
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AnimatorControllerState, "Engine.AnimatorControllerState")
