#pragma once

#include "engine/core/Math/Vector3.h"

namespace Engine {

// The result of a navigation-mesh query (NavMesh::SamplePosition). When nothing was found, hit() is
// false, position() is the positive infinite vector, distance() is infinite, normal() zero and mask() 0.
class NavMeshHit {
public:
    const Vector3& position() const { return position_; }
    void SetPosition(const Vector3& value) { position_ = value; }
    const Vector3& normal() const { return normal_; }
    void SetNormal(const Vector3& value) { normal_ = value; }
    float distance() const { return distance_; }
    void SetDistance(float value) { distance_ = value; }
    // The area mask of the polygon hit (1 << area).
    int mask() const { return mask_; }
    void SetMask(int value) { mask_ = value; }
    bool hit() const { return hit_; }
    void SetHit(bool value) { hit_ = value; }

private:
    Vector3 position_;
    Vector3 normal_;
    float distance_ = 0.0f;
    int mask_ = 0;
    bool hit_ = false;
};

} // namespace Engine
