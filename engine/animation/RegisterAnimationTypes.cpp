#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes() {
    TypeRegistry::Register<Animator, AnimatorController>();
}

} // namespace Engine
