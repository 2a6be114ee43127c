/*
 * Hashes the parameter names during static initialisation, so another source file's static
 * initialisers must not rely on these values being ready.
 */
#include "Scripts/Animations/AnimatorConstants.h"

#include "engine/animation/Animator.h"

namespace Game::Animations {

const int AnimatorConstants::VelocityFloatName = Engine::Animator::StringToHash("velocityForward");
const int AnimatorConstants::MoveTriggerName = Engine::Animator::StringToHash("Move");
const int AnimatorConstants::WalkTriggerName = Engine::Animator::StringToHash("Walk");
const int AnimatorConstants::CatchTriggerName = Engine::Animator::StringToHash("Catch");

} // namespace Game::Animations
