#pragma once

#include "packages/common/Runtime/IEqualityComparer.h"

#include "engine/core/TypeName.h"

#include <cstdint>

namespace Kelmora::Common {

// Floats are equal when they differ by at most an absolute tolerance (NaN equals nothing). The first
// scene binds one shared instance with DefaultTolerance.
class FloatEqualityComparer final : public IEqualityComparer<float> {
public:
    static constexpr float DefaultTolerance = 0.00001f;

    // Throws ArgumentOutOfRangeException for a negative or NaN tolerance.
    explicit FloatEqualityComparer(float tolerance = DefaultTolerance);

    float Tolerance() const { return tolerance; }
    bool Equals(float x, float y) const override;
    // Every value gives 0: nearness is not transitive, so no finer code keeps equal values together.
    std::int32_t GetHashCode(float value) const override;

private:
    float tolerance;
};

} // namespace Kelmora::Common

ENGINE_TYPE_NAME(Kelmora::Common::FloatEqualityComparer, "Kelmora.Common.FloatEqualityComparer")
