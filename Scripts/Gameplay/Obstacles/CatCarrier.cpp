/*
 * Passes a catch on to the obstacle's animator as a one-shot trigger, looking the animator up at
 * each call and keeping no state.
 */
#include "Scripts/Gameplay/Obstacles/CatCarrier.h"

#include "Scripts/Animations/AnimatorConstants.h"

#include "engine/assets/TypeDescription.h"

namespace Game::Gameplay::Obstacles {

void CatCarrier::Describe(Engine::TypeDescription<CatCarrier>& type) {
    type.Field("animator", &CatCarrier::animator);
}

void CatCarrier::PlayCatch() {
    if (Engine::Animator* playing = animator.Get())
        playing->SetTrigger(Animations::AnimatorConstants::CatchTriggerName);
}

} // namespace Game::Gameplay::Obstacles
