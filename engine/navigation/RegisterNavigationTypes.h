#pragma once

namespace Engine {

// Registers the navigation components that asset files name (NavMeshSurface, NavMeshModifier,
// NavMeshAgent) with the type registry. Calling twice is harmless.
void RegisterNavigationTypes();

} // namespace Engine
