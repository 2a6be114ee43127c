/*
 * Formats the stored corner and size to two decimals, so a negative width prints as negative
 * rather than mirrored.
 */
#include "engine/core/Math/Rect.h"

#include "engine/core/Math/FormatFixed.h"

namespace Engine {

std::string Rect::ToString() const {
    return "(x:" + MathFormat::FormatFixed(x, 2) + ", y:" + MathFormat::FormatFixed(y, 2) +
           ", width:" + MathFormat::FormatFixed(width, 2) + ", height:" + MathFormat::FormatFixed(height, 2) +
           ")";
}

} // namespace Engine
