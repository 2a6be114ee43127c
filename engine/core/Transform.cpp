/*
 * Keeps the transform tree and turns local poses into world poses and back. Children lists, depths
 * and scene root lists change together when a transform is reparented, and the order of those
 * steps matters. Setters write local values and then call Invalidate or Translated, while reads of
 * the world matrix go through RecomputeWorld, which lists the transform in its parent's
 * freshChildren_. That list is the path by which the next change reaches the matrices it makes out
 * of date.
 */
#include "engine/core/Transform.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneData.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace Engine {

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr)
        at = at->parent_;
    return *at;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw ArgumentOutOfRangeException("index", "Transform child index out of range.");
    return children_[static_cast<std::size_t>(index)];
}

// Matches the part before the first slash against direct children, then searches the rest below
// the match. With two children named A, "A/B" tries the second when the first has no B.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// The position among the parent's children or, without a parent, among the scene's roots; 0 when
// the scene is not found.
int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    SceneData* scene = SceneManager::Find(gameObject().scene().handle());
    if (scene == nullptr)
        return 0;
    auto& roots = scene->roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return;
        // Removing first makes the index count positions in the remaining list: in [A, B, C],
        // moving A to 1 gives [B, A, C].
        list.erase(it);
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_ != nullptr) {
        move(parent_->children_, this);
    } else if (SceneData* scene = SceneManager::Find(gameObject().scene().handle())) {
        move(scene->roots, &gameObject());
    }
}

void Transform::SetAsLastSibling() {
    // The count is one past the last position once this item is taken out, and SetSiblingIndex
    // clamps it to the end.
    const int count = parent_ != nullptr ? parent_->childCount() : gameObject().scene().rootCount();
    SetSiblingIndex(count);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // IsChildOf is also true for the transform itself. A cycle would make root() and the other
    // walks up the parents endless.
    if (parent != nullptr && parent->IsChildOf(*this))
        throw InvalidOperationException("Cannot parent '" + gameObject().name() +
                                        "' under itself or its child.");

    // Read while the old parent is still linked, since these values are derived from it.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();

    if (parent_ != nullptr) {
        // Must come before parent_ changes, because it edits the old parent's list.
        UnlistFresh();
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else if (SceneData* scene = SceneManager::Find(gameObject().scene().handle())) {
        scene->RemoveRoot(&gameObject());
    }
    parent_ = parent;
    // IsChildOf relies on exact depths, so the whole subtree is renumbered.
    SetDepth(parent_ != nullptr ? parent_->depth_ + 1 : 0);
    Invalidate();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        gameObject().MoveToScene(parent_->gameObject().scene().handle());
    } else if (SceneData* scene = SceneManager::Find(gameObject().scene().handle())) {
        scene->AddRoot(&gameObject());
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::One();
        // With a world scale of 2 under a parent scale of 4 the local scale becomes 0.5. Under a
        // zero parent scale no quotient exists, so the world value is stored as it is.
        auto divide = [](float value, float by) {
            return by != 0.0f ? value / by : value;
        };
        localScale_ = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z));
        Invalidate();
    }

    // The new parent may change the effective active state. Callbacks are delivered only if it
    // flipped, and only after links and pose are in place.
    gameObject().RefreshActiveInHierarchy();
    const bool isActive = gameObject().activeInHierarchy();
    if (wasActive && !isActive)
        gameObject().DeliverDeactivation();
    else if (!wasActive && isActive)
        gameObject().DeliverActivation();
}

// Unlike SetParent, this adds no scene root, keeps the local values and delivers no activation
// callbacks.
void Transform::DetachFromParentForDestroy() {
    if (parent_ == nullptr)
        return;
    UnlistFresh();
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    SetDepth(0);
    Invalidate();
}

void Transform::UnlistFresh() {
    // The flag spares the search and guarantees that the find below has an entry to erase.
    if (!listedFresh_)
        return;
    auto& fresh = parent_->freshChildren_;
    fresh.erase(std::find(fresh.begin(), fresh.end(), this));
    listedFresh_ = false;
}

void Transform::SetDepth(std::uint32_t depth) {
    depth_ = depth;
    for (Transform* child : children_)
        child->SetDepth(depth + 1);
}

void Transform::Invalidate() {
    if (worldStale_)
        return; // its descendants are stale already
    // Set before going down, so the subtree is stale from the top, as the early return above
    // requires.
    worldStale_ = true;
    ++worldChanges_;
    ++anyWorldChanges_;
    InvalidateFreshChildren();
}

void Transform::InvalidateFreshChildren() {
    // A child not listed is stale already (so are its descendants): the same outcome as visiting every
    // child.
    for (Transform* child : freshChildren_) {
        // The flag is cleared here and the entries are dropped together after the loop. The
        // child's Invalidate touches only its own list, so this one is not modified while it is
        // walked.
        child->listedFresh_ = false;
        child->Invalidate();
    }
    freshChildren_.clear();
}

void Transform::Translated() {
    // A parented transform's translation column also depends on the parent's matrix, so it can't
    // be patched in place.
    if (worldStale_ || parent_ != nullptr) {
        Invalidate();
        return;
    }
    // A root's world matrix is its TRS, whose translation column is its position as it is: the fresh
    // matrix stays fresh with the new column, the values a recomputation would give. Units moving
    // every frame so read their matrix once a frame, not once per move.
    world_.values[12] = localPosition_.x;
    world_.values[13] = localPosition_.y;
    world_.values[14] = localPosition_.z;
    ++worldChanges_;
    ++anyWorldChanges_;
    InvalidateFreshChildren();
}

void Transform::SetPosition(const Vector3& value) {
    if (parent_ != nullptr) {
        // The parent's inverse matrix turns the world point into the local position.
        localPosition_ = parent_->InverseTransformPoint(value);
        Invalidate();
        return;
    }
    localPosition_ = value;
    Translated();
}

void Transform::SetRotation(const Quaternion& value) {
    const Quaternion normalized = value.Normalized();
    // World rotation is parent times local, so the inverse of the parent's rotation goes on the
    // left.
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * normalized : normalized;
    Invalidate();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies scales axis by axis up the chain and leaves rotations out, so it can differ from the
// scaling in the world matrix when a rotated child has an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr)
        return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::RecomputeWorld() const {
    if (parent_ == nullptr) {
        world_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        worldStale_ = false;
        return;
    }
    // A child placed exactly on its parent (a collider or model object under a unit) takes the
    // parent's matrix as it is.
    const bool identity = localPosition_.x == 0.0f && localPosition_.y == 0.0f && localPosition_.z == 0.0f &&
                          localRotation_.x == 0.0f && localRotation_.y == 0.0f && localRotation_.z == 0.0f &&
                          localRotation_.w == 1.0f && localScale_.x == 1.0f && localScale_.y == 1.0f &&
                          localScale_.z == 1.0f;
    // Recomputes stale ancestors first, which keeps the rule that a fresh transform has only fresh
    // ancestors.
    const Matrix4x4& parentWorld = parent_->localToWorldMatrix();
    if (identity)
        world_ = parentWorld;
    else
        world_ = parentWorld * Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldStale_ = false;
    // A transform that turned stale through its own setter is still listed, so the flag prevents a
    // duplicate entry.
    if (!listedFresh_) {
        listedFresh_ = true;
        parent_->freshChildren_.push_back(const_cast<Transform*>(this));
    }
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Uses rotation only, so position and scale have no effect on the result.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation) {
    SetPosition(position() + translation);
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes.
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target at the transform's own position gives no direction, so the rotation is kept.
    if (direction.SqrMagnitude() > 0.0f)
        SetRotation(Quaternion::LookRotation(direction, worldUp));
}

} // namespace Engine
