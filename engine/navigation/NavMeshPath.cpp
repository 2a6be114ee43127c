/*
 * Measures, clears and fills a path, setting corners and status together so that neither outlives
 * the other.
 */
#include "engine/navigation/NavMeshPath.h"

#include <utility>

namespace Engine {

// With fewer than two corners the loop never runs and the length is 0.
float NavMeshPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners_.size(); ++i)
        length += Vector3::Distance(corners_[i - 1], corners_[i]);
    return length;
}

void NavMeshPath::ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

void NavMeshPath::Assign(std::vector<Vector3> corners, NavMeshPathStatus status) {
    corners_ = std::move(corners);
    status_ = status;
}

} // namespace Engine
