#pragma once

namespace Engine {

// Source of real time for the frame loop: seconds since the clock started.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

} // namespace Engine
