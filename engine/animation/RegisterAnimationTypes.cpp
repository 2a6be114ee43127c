/*
 * Hands the animator with its controller, and the position constraint with its source type, to the
 * type registry in two calls.
 */
#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ConstraintSource.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes() {
    TypeRegistry::Register<Animator, AnimatorController>();
    TypeRegistry::Register<ConstraintSource, PositionConstraint>();
}

} // namespace Engine
