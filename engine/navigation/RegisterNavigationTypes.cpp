/*
 * Hands the navigation component types to the type registry in one call, so that their
 * descriptions can be found.
 */
#include "engine/navigation/RegisterNavigationTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

void RegisterNavigationTypes() {
    TypeRegistry::Register<NavMeshSurface, NavMeshModifier, NavMeshAgent>();
}

} // namespace Engine
