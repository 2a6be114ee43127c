#pragma once

#include "engine/core/IClock.h"

namespace Engine {

// A clock that moves only when told to; tests drive the frame loop with it so nothing sleeps.
class ManualClock final : public IClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

} // namespace Engine
