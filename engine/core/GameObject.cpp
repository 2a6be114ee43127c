/*
 * Builds game objects, keeps their cached active state, delivers lifecycle hooks and tears
 * hierarchies down. The scene's data owns each object separately, parents and children alike,
 * while an object owns its components. Activity changes refresh the flags of the whole subtree
 * first and only then run hooks. Destruction has two stages: a request marks the hierarchy and
 * queues its top object, and DestroyNow later runs the final hooks, unregisters everything and
 * hands the memory to the graveyard. Hooks can change the hierarchy, so much of the code re-checks
 * state after calling one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/PresenceEpoch.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneData.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace Engine {

// The Transform is always the first component. The raw pointer stays valid because moving the
// unique_ptr, or growing the vector, doesn't move the Transform itself.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = this;
    transform->transform_ = transform.get();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    Scene active = SceneManager::GetActiveScene();
    if (!active.IsValid())
        throw InvalidOperationException("No scene is loaded to create the game object '" + name + "' in.");
    return Create(std::move(name), active);
}

// The constructor is private, so make_unique can't be used here. The raw pointer is taken before
// Adopt receives ownership, and it is what the caller gets.
GameObject* GameObject::Create(std::string name, Scene scene) {
    SceneData& data = SceneManager::DataOf(scene);
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* created = object.get();
    created->sceneHandle_ = data.handle;
    data.Adopt(std::move(object));
    data.AddRoot(created);
    return created;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw ArgumentOutOfRangeException("layer", "A layer is a number from 0 to 31.");
    // The epoch advances only on a real change, so setting the same layer again invalidates
    // nothing.
    if (layer != layer_)
        PresenceEpoch::AdvanceLayers();
    layer_ = layer;
}

// Reads the parent's cached flag instead of walking all ancestors, so parents must be refreshed
// before children; the recursion at the end keeps that order. An object with activeSelf_ true
// under an inactive parent gets false.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool was = activeInHierarchy_;
    activeInHierarchy_ = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (was != activeInHierarchy_) {
        if (!activeInHierarchy_)
            PresenceEpoch::Advance();
        else
            PresenceEpoch::AdvanceArrivals();
        for (const auto& component : components_)
            if (auto* behaviour = DowncastCache<Behaviour>::Cast(component.get()))
                behaviour->RefreshActiveAndEnabled();
    }
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Under an inactive parent, SetActive(true) changes activeSelf_ but leaves the hierarchy flag
    // false, so both values match and no hook runs.
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    const bool isActive = activeInHierarchy_;
    if (wasActive == isActive)
        return;
    if (isActive) {
        if (ObjectLifecycle::IsBatching())
            ObjectLifecycle::DeferActivation(this);
        else
            DeliverActivation();
    } else {
        DeliverDeactivation();
    }
}

// The back pointers are set before any hook can run, because Awake may already look up sibling
// components through them. Behaviours that aren't MonoBehaviours only get Attached() and leave
// early.
void GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t emptyHooks) {
    Component* attached = component.get();
    attached->gameObject_ = this;
    attached->transform_ = transform_;
    components_.push_back(std::move(component));
    PresenceEpoch::AdvanceComponents();
    if (auto* switchable = DowncastCache<Behaviour>::Cast(attached))
        switchable->Attached();
    auto* behaviour = dynamic_cast<MonoBehaviour*>(attached);
    if (behaviour == nullptr)
        return;
    behaviour->MarkHooksAbsent(emptyHooks);
    ObjectLifecycle::RegisterBehaviour(behaviour);
    if (!activeInHierarchy() || !IsAlive())
        return;
    // During a batch the whole object is deferred, not this one component; DeliverActivation later
    // skips behaviours that already had their hooks.
    if (ObjectLifecycle::IsBatching()) {
        ObjectLifecycle::DeferActivation(this);
        return;
    }
    behaviour->RunAwake();
    // Awake may destroy or disable the behaviour, or deactivate the object. It may also toggle the
    // object off and on, which delivers OnEnable from inside Awake, so enableDelivered() prevents
    // a second call.
    if (behaviour->IsAlive() && behaviour->enabled() && activeInHierarchy() && !behaviour->enableDelivered())
        behaviour->RunOnEnable();
}

void GameObject::DeliverActivation() {
    // A hook may deactivate or destroy things; re-check before every component and child.
    Ref<GameObject> self(this);
    // Indexing with a fresh size() each turn survives a hook that adds components and reallocates
    // the vector. A component added that way may already have had its hooks, which the
    // awakeCalled() and enableDelivered() tests detect.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!self || !activeInHierarchy())
            return;
        auto* behaviour = dynamic_cast<MonoBehaviour*>(components_[i].get());
        if (behaviour == nullptr || !behaviour->IsAlive())
            continue;
        Ref<MonoBehaviour> alive(behaviour);
        if (!behaviour->awakeCalled())
            behaviour->RunAwake();
        if (alive && behaviour->enabled() && !behaviour->enableDelivered() && activeInHierarchy())
            behaviour->RunOnEnable();
    }
    // Children are copied into Refs first, since a hook in one child may reparent or destroy its
    // siblings while the loop runs.
    std::vector<Ref<GameObject>> children;
    for (int i = 0; self && i < transform_->childCount(); ++i)
        children.emplace_back(&transform_->GetChild(i)->gameObject());
    for (const Ref<GameObject>& child : children)
        if (child && child->activeInHierarchy())
            child->DeliverActivation();
}

void GameObject::DeliverDeactivation() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<MonoBehaviour*>(components_[i].get());
        // Pairs the hooks: a behaviour that never got OnEnable, for instance because it was
        // disabled, gets no OnDisable.
        if (behaviour != nullptr && behaviour->enableDelivered())
            behaviour->RunOnDisable();
    }
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject().DeliverDeactivation();
}

// Lists an object before its children. Stopping at an inactive object loses no active one, because
// everything below it is inactive in the hierarchy too.
void GameObject::CollectHierarchy(std::vector<const GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return;
    out.push_back(this);
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject().CollectHierarchy(out, includeInactive);
}

std::vector<const GameObject*> GameObject::AllObjectsInHierarchyOrder(bool includeInactive) {
    std::vector<const GameObject*> out;
    auto collectScene = [&](Scene scene) {
        for (GameObject* root : scene.GetRootGameObjects())
            root->CollectHierarchy(out, includeInactive);
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        collectScene(SceneManager::GetSceneAt(i));
    // The project scene comes last, so Find and FindWithTag prefer a match in a loaded scene.
    collectScene(SceneManager::ProjectScene());
    return out;
}

// Returns the first active match in hierarchy order, or null. The full list is built on every
// call, even when the first object matches.
GameObject* GameObject::Find(const std::string& name) {
    for (const GameObject* object : AllObjectsInHierarchyOrder(false))
        if (object->name() == name)
            return const_cast<GameObject*>(object);
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (const GameObject* object : AllObjectsInHierarchyOrder(false))
        if (object->tag_ == tag)
            return const_cast<GameObject*>(object);
    return nullptr;
}

// Moves the entire tree, starting at the topmost ancestor, even when called with a deeply nested
// object.
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr)
        return;
    GameObject& root = object->transform().root().gameObject();
    root.MoveToScene(SceneManager::ProjectScene().handle());
}

void GameObject::MoveToScene(int sceneHandle) {
    if (sceneHandle == sceneHandle_)
        return;
    SceneData* from = SceneManager::Find(sceneHandle_);
    SceneData* to = SceneManager::Find(sceneHandle);
    if (from == nullptr || to == nullptr)
        throw InvalidOperationException("Cannot move '" + name() + "' between scenes that are not loaded.");
    const bool isRoot = transform_->parent() == nullptr;
    // Only a root appears in a scene's root list, but every object has its own ownership entry.
    // That is why Release and Adopt run for each descendant while the root list changes just for
    // the top.
    if (isRoot)
        from->RemoveRoot(this);
    to->Adopt(from->Release(this));
    sceneHandle_ = sceneHandle;
    if (isRoot)
        to->AddRoot(this);
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject().MoveToScene(sceneHandle);
}

void GameObject::OnDestroyRequested() {
    // Mark the whole hierarchy now, so IsAlive() answers false for every part of it at once.
    std::vector<const GameObject*> hierarchy;
    // Inactive descendants are included, as they die with their parent too.
    CollectHierarchy(hierarchy, true);
    for (const GameObject* object : hierarchy) {
        auto* mutableObject = const_cast<GameObject*>(object);
        ObjectLifecycle::MarkDestroyRequested(*mutableObject);
        for (const auto& component : object->components_)
            ObjectLifecycle::MarkDestroyRequested(*component);
    }
    // Only the top object is queued; its DestroyNow takes the descendants along.
    ObjectLifecycle::QueueDestroy(this);
}

void GameObject::DestroyNow() {
    // A handle that no longer resolves to this object means an earlier call, possibly on an
    // ancestor, has already unregistered it.
    if (ObjectRegistry::Resolve(Handle()) != this)
        return; // already removed
    std::vector<const GameObject*> hierarchy;
    CollectHierarchy(hierarchy, true);
    // Held as Refs because a hook may destroy another behaviour in the list before its turn.
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (const GameObject* object : hierarchy) {
        ObjectLifecycle::MarkDestroyRequested(*const_cast<GameObject*>(object));
        for (const auto& component : object->components_) {
            ObjectLifecycle::MarkDestroyRequested(*component);
            if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get()))
                behaviours.emplace_back(behaviour);
        }
    }
    // Every OnDisable in the hierarchy runs before the first OnDestroy, so no behaviour is still
    // enabled when its neighbours begin to be destroyed.
    for (const Ref<MonoBehaviour>& behaviour : behaviours)
        if (behaviour && behaviour->enableDelivered())
            behaviour->RunOnDisable();
    for (const Ref<MonoBehaviour>& behaviour : behaviours)
        if (behaviour)
            behaviour->RunOnDestroy();
    // Refs read null from here on; the memory waits in the graveyard until the end of the next frame.
    for (const GameObject* object : hierarchy) {
        ObjectLifecycle::Unregister(*const_cast<GameObject*>(object));
        for (const auto& component : object->components_)
            ObjectLifecycle::Unregister(*component);
    }
    // Only the top object is unlinked from its parent or the root list; the descendants stay
    // linked to each other and leave together.
    SceneData* scene = SceneManager::Find(sceneHandle_);
    if (transform_->parent() != nullptr)
        transform_->DetachFromParentForDestroy();
    else if (scene != nullptr)
        scene->RemoveRoot(this);
    if (scene == nullptr)
        return;
    for (const GameObject* object : hierarchy) {
        auto owned = scene->Release(const_cast<GameObject*>(object));
        if (owned)
            ObjectLifecycle::Bury(std::move(owned));
    }
}

void GameObject::DestroyComponentNow(Component* component) {
    // Ignores a component this object doesn't own or one already unregistered. The handle is read
    // only after the pointer was found in the list.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& owned) { return owned.get() == component; });
    if (it == components_.end() || ObjectRegistry::Resolve(component->Handle()) != component)
        return;
    ObjectLifecycle::MarkDestroyRequested(*component);
    Ref<Component> alive(component);
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) {
        if (behaviour->enableDelivered())
            behaviour->RunOnDisable();
        behaviour->RunOnDestroy();
    }
    // A hook may have destroyed this same component through a nested call, which then did the
    // remaining work.
    if (!alive)
        return;
    ObjectLifecycle::Unregister(*component);
    // Searched again because the hooks may have added or removed components, which invalidates the
    // earlier iterator.
    it = std::find_if(components_.begin(), components_.end(),
                      [component](const auto& owned) { return owned.get() == component; });
    // Ownership is moved out before the erase, which then removes an empty slot instead of
    // deleting the component.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    PresenceEpoch::AdvanceComponents();
    ObjectLifecycle::Bury(std::move(owned));
}

} // namespace Engine
