#pragma once

#include "engine/core/Component.h"
#include "engine/core/DowncastCache.h"
#include "engine/core/Exceptions.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// An object in a scene: a name, tag, layer, active flag, a Transform and any number of components it
// owns. The scene owns the game object.
class GameObject final : public Object {
public:
    // Creates an active object at the root of `scene` (the active scene when not given).
    static GameObject* Create(std::string name = "New Game Object");
    static GameObject* Create(std::string name, Scene scene);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene scene() const { return Scene(sceneHandle_); }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Constructs the component with `args`. On an active object outside a build batch, Awake and
    // OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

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

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    // Every component of type T in every loaded scene and the project objects, scene by scene in
    // hierarchy order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    static void DontDestroyOnLoad(GameObject* object);

    // Frame loop side.
    void MoveToScene(int sceneHandle);
    void DeliverActivation();
    void DeliverDeactivation();
    void DestroyComponentNow(Component* component);
    // Recomputes activeInHierarchy for this object and its descendants after a flag or parent change.
    void RefreshActiveInHierarchy();

protected:
    void OnDestroyRequested() override;
    void DestroyNow() override;

private:
    friend struct SceneData;
    explicit GameObject(std::string name);
    // emptyHooks: the step hooks the component's class is known to leave empty (MonoBehaviour).
    void AttachComponent(std::unique_ptr<Component> component, std::uint8_t emptyHooks);
    void CollectHierarchy(std::vector<const GameObject*>& out, bool includeInactive) const;
    static std::vector<const GameObject*> AllObjectsInHierarchyOrder(bool includeInactive);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true; // activeSelf of this object and every ancestor, kept up to date
    int sceneHandle_ = 0;
    std::size_t sceneSlot_ = 0; // place in its scene's list of owned objects
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every game object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    if constexpr (std::is_base_of_v<MonoBehaviour, T>)
        AttachComponent(std::move(component), MonoBehaviour::HooksLeftEmpty<T>());
    else
        AttachComponent(std::move(component), 0);
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* found = DowncastCache<T>::Cast(component.get()))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = DowncastCache<T>::Cast(component.get()))
            found.push_back(match);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Depth first, the object before its children, as CollectHierarchy lists them; nothing allocated.
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* found = GetComponent<T>())
        return found;
    for (const Transform* child : transform_->children_)
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectHierarchy(objects, includeInactive);
    std::vector<T*> found;
    for (const GameObject* object : objects)
        for (T* match : object->GetComponents<T>())
            found.push_back(match);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (!includeInactive && !object.activeInHierarchy())
            continue;
        if (T* found = object.GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (const GameObject* object : AllObjectsInHierarchyOrder(includeInactive))
        for (T* match : object->GetComponents<T>())
            found.push_back(match);
    return found;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (const GameObject* object : AllObjectsInHierarchyOrder(includeInactive))
        if (T* match = object->GetComponent<T>())
            return match;
    return nullptr;
}

// Component lookups, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
