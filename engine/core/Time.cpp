/*
 * Holds the frame times in one shared State, which every accessor reads through Mutable() and the
 * frame loop can write. While inFixedTimeStep is set, deltaTime() and time() return the fixed
 * values, so the same calls work in both kinds of step. The setters check their argument before
 * storing it.
 */
#include "engine/core/Time.h"

#include "engine/core/Exceptions.h"

#include <cmath>

namespace Engine {

Time::State& Time::Mutable() {
    static State state;
    return state;
}

float Time::deltaTime() {
    const State& s = Mutable();
    return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return Mutable().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Mutable().fixedDeltaTime; }
float Time::maximumDeltaTime() { return Mutable().maximumDeltaTime; }
float Time::timeScale() { return Mutable().timeScale; }
double Time::time() { return Mutable().inFixedTimeStep ? Mutable().fixedTime : Mutable().time; }
double Time::unscaledTime() { return Mutable().unscaledTime; }
double Time::fixedTime() { return Mutable().fixedTime; }
double Time::realtimeSinceStartup() { return Mutable().realtimeSinceStartup; }
int Time::frameCount() { return Mutable().frameCount; }
bool Time::inFixedTimeStep() { return Mutable().inFixedTimeStep; }

void Time::SetFixedDeltaTime(float seconds) {
    // The negated comparison also rejects NaN, for which every comparison is false.
    if (!(seconds > 0.0f))
        throw ArgumentOutOfRangeException("fixedDeltaTime", "The fixed time step must be positive.");
    Mutable().fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    // Zero passes, NaN fails as above.
    if (!(scale >= 0.0f) || std::isinf(scale))
        throw ArgumentOutOfRangeException("timeScale", "The time scale must be a finite value of 0 or more.");
    Mutable().timeScale = scale;
}

} // namespace Engine
