#pragma once

#include "engine/core/TypeName.h"

#include <cstdint>

namespace Kelmora::Common {

// Decides whether two values count as equal, for code that is given the rule instead of using ==.
template <class T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(T x, T y) const = 0;
    // Equal values give equal codes.
    virtual std::int32_t GetHashCode(T value) const = 0;
};

} // namespace Kelmora::Common

ENGINE_TYPE_NAME(Kelmora::Common::IEqualityComparer<float>, "Kelmora.Common.IEqualityComparer<float>")
