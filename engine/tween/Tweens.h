#pragma once

#include "engine/tween/Tween.h"

#include <memory>

namespace Engine {

// Starts and stops value tweens. Running tweens are stepped, in the order they were made, by one
// system of the Update phase (order Tweens::PlayerLoopOrder); one made during a frame takes its first
// step in the next frame. A tween ends (and is dropped) at its target or when killed. Everything is
// reset when the engine runtime ends. Main thread only.
class Tweens {
public:
    static constexpr int PlayerLoopOrder = 200;

    // A running tween of a float from `from` to `to` over `duration` seconds.
    static std::shared_ptr<Tween> To(Tween::Setter setter, float from, float to, float duration);
    // Kills every running tween with that id; returns how many.
    static int Kill(int id);
    // Running tweens (with that id).
    static int RunningCount();
    static int RunningCount(int id);
};

} // namespace Engine
