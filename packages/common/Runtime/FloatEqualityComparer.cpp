/*
 * Compares floats by absolute distance, against a tolerance checked once at construction.
 */
#include "packages/common/Runtime/FloatEqualityComparer.h"

#include "engine/core/Exceptions.h"

#include <cmath>

namespace Kelmora::Common {

FloatEqualityComparer::FloatEqualityComparer(float tolerance) : tolerance(tolerance) {
    // Written as a negated test because comparisons with NaN are false, so NaN throws too.
    if (!(tolerance >= 0.0f))
        throw Engine::ArgumentOutOfRangeException("tolerance", "The tolerance must be zero or more.");
}

bool FloatEqualityComparer::Equals(float x, float y) const {
    return std::fabs(x - y) <= tolerance;
}

std::int32_t FloatEqualityComparer::GetHashCode(float) const {
    return 0;
}

} // namespace Kelmora::Common
