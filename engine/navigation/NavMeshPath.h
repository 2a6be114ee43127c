#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"

#include <vector>

namespace Engine {

// A path over the navigation mesh as the corners of its straight (string-pulled) form, start and end
// included. Filled by NavMesh::CalculatePath.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    // The corners' polyline length; 0 for an invalid path.
    float Length() const;
    void ClearCorners();

    // Query side.
    void Assign(std::vector<Vector3> corners, NavMeshPathStatus status);

private:
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

} // namespace Engine
