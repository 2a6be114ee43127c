#pragma once

namespace Engine {

class Animator;

// Runs every animator's frame update from one PostLateUpdate system (Animator::PlayerLoopOrder), in
// the order the animators were made, as if each had a system of its own: an animator made while the
// phase's systems run is first updated at the phase's next run, one made at another time at its next
// run; a failing update is logged and the others go on; once the player loop is cleared, the animators
// made before are not updated any more.
class AnimatorSchedule {
public:
    static void Add(Animator& animator);

private:
    static void RunAll();
};

} // namespace Engine
