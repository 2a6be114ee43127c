#pragma once

// Engine::Instantiate: clones an object template, or a live game object through its saved form, into
// the scene. The clone is built inside an AwakeningScope: `beforeAwake` (the DI container injects here)
// runs on the clone's root after every object, component and field is in place and before any Awake or
// OnEnable of the clone. References between the clone's own objects point into the clone; references
// from a live original to objects outside it keep pointing there; assets are shared.
//
//   GameObject* unit = Engine::Instantiate(*unitTemplate, crowd.transform());
//   GameObject* bot = Engine::Instantiate(*botTemplate, &root, [&](GameObject& clone) {
//   container.InjectGameObject(clone); });
//
// The clone's root is named "<name>(Clone)". Without a parent it becomes a root of the active scene
// (a live original's copy at the original's world position and rotation); under a parent it keeps the
// local position, rotation and scale. A failure (bad content, or an
// exception from beforeAwake) destroys what was built and propagates. Returns null only when the
// clone destroyed itself immediately during Awake.

#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Component;
class GameObject;
class ObjectTemplate;
class Transform;

using BeforeAwake = std::function<void(GameObject&)>;

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr,
                        const BeforeAwake& beforeAwake = {});
// Places the clone's root at a world position and rotation.
GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});
// Throws ArgumentNullException for a null template.
GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& original, Transform* parent = nullptr,
                        const BeforeAwake& beforeAwake = {});

// Only serialised fields (registered descriptions) are copied; a component whose type is not
// registered makes the copy fail with InvalidOperationException.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        const BeforeAwake& beforeAwake = {});
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});

// Clones the component's game object and returns the clone's counterpart of the component.
Component* InstantiateComponent(const Component& original, Transform* parent = nullptr,
                                const BeforeAwake& beforeAwake = {});
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr,
                                                        const BeforeAwake& beforeAwake = {}) {
    return static_cast<T*>(InstantiateComponent(original, parent, beforeAwake));
}

} // namespace Engine
