/*
 * Turns the steady clock's time since construction into fractional seconds.
 */
#include "engine/core/RealClock.h"

namespace Engine {

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

} // namespace Engine
