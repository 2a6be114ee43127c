/*
 * Matches a name against a state's stored hashes.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/Animator.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Both hashes zero means "no state", so no name may match.
    if (fullPathHash_ == 0 && shortNameHash_ == 0)
        return false;
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash_ || hash == fullPathHash_;
}

} // namespace Engine
