/*
 * Hands the collider component types to the type registry in one variadic call, so a further
 * component type is registered by adding it to the template argument list.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Register<SphereCollider, CapsuleCollider, BoxCollider, CharacterController, BoxCollider2D,
                           CircleCollider2D>();
}

} // namespace Engine
