#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Game::Gameplay::Obstacles {

// An obstacle that shows a catch when it takes a unit. Field "animator".
class CatCarrier : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<CatCarrier>& type);

    // Fires the animator trigger "Catch"; without an animator nothing happens.
    void PlayCatch();

private:
    Engine::Ref<Engine::Animator> animator;
};

} // namespace Game::Gameplay::Obstacles

ENGINE_TYPE_NAME(Game::Gameplay::Obstacles::CatCarrier, "Game.Gameplay.Obstacles.CatCarrier")
