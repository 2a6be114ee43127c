#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Something attached to a game object. Lookups delegate to the owner (definitions in GameObject.h).
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    // Kept with the component: read on every frame by scripts, controllers and the physics sync.
    Transform& transform() const { return *transform_; }
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    void OnDestroyRequested() override;
    void DestroyNow() override;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
};

} // namespace Engine
