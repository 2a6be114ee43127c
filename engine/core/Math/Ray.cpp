/*
 * Joins the labelled text forms of a ray's origin and direction.
 */
#include "engine/core/Math/Ray.h"

namespace Engine {

std::string Ray::ToString() const {
    return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString();
}

} // namespace Engine
