#pragma once

namespace Engine {

// Registers the collider components (SphereCollider, CapsuleCollider, BoxCollider, CharacterController,
// BoxCollider2D, CircleCollider2D) with the type registry, so scene and template files can hold them.
// Calling twice is harmless.
void RegisterPhysicsTypes();

} // namespace Engine
