#pragma once

namespace Engine {

// Whether a physics query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers()
// (true unless changed).
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

} // namespace Engine
