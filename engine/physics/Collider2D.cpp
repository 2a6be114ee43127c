/*
 * Keeps a process-wide list of living 2D colliders and gives the derived shapes their plane
 * geometry. Construction appends to the list and destruction removes from it, while the helpers
 * read the transform on each call, so no cached pose can go stale. The list has no locking, so
 * colliders must not be made or destroyed on several threads at once.
 */
#include "engine/physics/Collider2D.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// A function-local static is built on first use, so the list is ready even for a collider made
// during static initialisation.
std::vector<Collider2D*>& Colliders() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

std::uint64_t nextId = 1;

} // namespace

Collider2D::Collider2D() : creationId_(nextId++) {
    Colliders().push_back(this);
}

Collider2D::~Collider2D() {
    auto& colliders = Colliders();
    // Remove shifts the later entries down without reordering them, which keeps All() in creation
    // order.
    colliders.erase(std::remove(colliders.begin(), colliders.end(), this), colliders.end());
}

const std::vector<Collider2D*>& Collider2D::All() {
    return Colliders();
}

void Collider2D::Describe(TypeDescription<Collider2D>& type) {
    type.Field("isTrigger", &Collider2D::isTrigger_).Field("offset", &Collider2D::offset_);
}

void Collider2D::RequireLength(const char* what, float value) {
    if (!std::isfinite(value) || value < 0.0f)
        throw ArgumentException(std::string(what) + " must be a finite number of at least 0.");
}

// Solves the 2x2 system of the X and Y columns by Cramer's rule. With scale 2, position (10, 0)
// and offset (1, 0), the point (14, 2) gives dx 4, dy 2 and determinant 4, hence (1, 1).
bool Collider2D::ToLocal(const Vector2& point, Vector2* local) const {
    const Matrix4x4 pose = transform().localToWorldMatrix();
    const float ax = pose.values[0];
    const float ay = pose.values[1];
    const float bx = pose.values[4];
    const float by = pose.values[5];
    const float determinant = ax * by - bx * ay;
    // Guards the divisions below; *local is left unwritten when this returns false.
    if (std::fabs(determinant) < 1e-12f)
        return false;
    const float dx = point.x - pose.values[12];
    const float dy = point.y - pose.values[13];
    *local =
        Vector2((dx * by - bx * dy) / determinant - offset_.x, (ax * dy - dx * ay) / determinant - offset_.y);
    return true;
}

Vector2 Collider2D::WorldCenter() const {
    const Vector3 center = transform().TransformPoint(Vector3(offset_.x, offset_.y, 0.0f));
    return {center.x, center.y};
}

float Collider2D::PlaneScale() const {
    const Matrix4x4 pose = transform().localToWorldMatrix();
    return std::max(Vector2(pose.values[0], pose.values[1]).Magnitude(),
                    Vector2(pose.values[4], pose.values[5]).Magnitude());
}

} // namespace Engine
