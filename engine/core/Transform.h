#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math/Matrix4x4.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// Position, rotation and scale of a game object, relative to its parent. The world matrix is cached: a
// change to a transform marks it and its descendants stale (stopping at ones already stale, since a
// stale transform never has a fresh child), and the next read recomputes it from the parent's. So the
// physics sync and the scripts' world reads each frame cost a matrix product only where something moved.
class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    Transform& root();
    // Reparents; worldPositionStays keeps the world position, rotation and (as far as possible) scale.
    // A parent in another scene moves the object into that scene. Parenting under oneself or a
    // descendant throws InvalidOperationException.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    // Whether this is `ancestor` or lies under it: one look at each depth, then as many steps up as
    // this lies deeper (the physics world asks it of every candidate pair).
    bool IsChildOf(const Transform& ancestor) const {
        const Transform* at = this;
        for (std::uint32_t depth = depth_; depth > ancestor.depth_; --depth)
            at = at->parent_;
        return at == &ancestor;
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value) {
        localPosition_ = value;
        Translated();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value) {
        localRotation_ = value.Normalized();
        Invalidate();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) {
        localScale_ = value;
        Invalidate();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const { return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void SetPosition(const Vector3& value);
    Quaternion rotation() const { return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_; }
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

    const Matrix4x4& localToWorldMatrix() const {
        if (worldStale_)
            RecomputeWorld();
        return world_;
    }
    // Counts the changes of the world pose (this transform's or an ancestor's, reparenting included).
    // Something derived from the world matrix, read together with this count, is current while the
    // count stays the same.
    std::uint32_t worldChanges() const { return worldChanges_; }
    // Counts the world pose changes of every transform: while it stays the same, no transform moved.
    static std::uint64_t AnyWorldChanges() { return anyWorldChanges_; }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation); // in world space
    void Rotate(const Vector3& eulerDegrees);   // in local space
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());

    // Frame loop side: unlinks from the parent without touching scene roots.
    void DetachFromParentForDestroy();

private:
    friend class GameObject;
    Transform() = default;
    // Marks this transform's world matrix, and those of its descendants, stale.
    void Invalidate();
    // Marks the children with a fresh matrix (and so their descendants) stale.
    void InvalidateFreshChildren();
    // After localPosition_ changed: as Invalidate, but a root's fresh matrix takes the new translation.
    void Translated();
    void RecomputeWorld() const;
    // Leaves the parent's list of fresh children (before the parent changes).
    void UnlistFresh();
    void SetDepth(std::uint32_t depth);

    Transform* parent_ = nullptr;
    std::uint32_t depth_ = 0; // the number of ancestors
    mutable bool worldStale_ = true;
    // Whether this is in its parent's freshChildren_.
    mutable bool listedFresh_ = false;
    // Bumped whenever the world matrix turns stale, or a root's fresh matrix is moved (Translated): a
    // fresh matrix changes on any change, and reading it makes it fresh, so no change goes uncounted
    // after a read.
    std::uint32_t worldChanges_ = 0;
    static inline std::uint64_t anyWorldChanges_ = 0;
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    mutable Matrix4x4 world_;
    std::vector<Transform*> children_;
    // The children whose matrix was computed since this one last turned stale: every child with a fresh
    // matrix is here (a stale one may be too), so a change visits only the children it can affect, not
    // the ones nobody reads (models, labels).
    mutable std::vector<Transform*> freshChildren_;
};

} // namespace Engine
