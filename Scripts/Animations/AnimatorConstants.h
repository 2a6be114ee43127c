#pragma once

namespace Game::Animations {

// Name hashes of the animator parameters the round uses, computed once with Engine::Animator::StringToHash.
struct AnimatorConstants {
    static const int VelocityFloatName; // "velocityForward"
    static const int MoveTriggerName;   // "Move"
    static const int WalkTriggerName;   // "Walk"
    static const int CatchTriggerName;  // "Catch"
};

} // namespace Game::Animations
