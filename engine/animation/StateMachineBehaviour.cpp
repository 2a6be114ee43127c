/*
 * Gives both state callbacks empty bodies, so a behaviour overrides only what it needs.
 */
#include "engine/animation/StateMachineBehaviour.h"

namespace Engine {

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}

void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

} // namespace Engine
