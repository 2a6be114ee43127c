/*
 * Supplies elapsed real time through IClock, counted from each instance's own construction.
 */
#pragma once

#include "engine/core/IClock.h"

#include <chrono>

namespace Engine {

class RealClock final : public IClock {
public:
    double Now() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace Engine
