#pragma once

namespace Engine::DI {

// Single: one instance for the binding, and the concrete type may be bound AsSingle only once per
// container. Cached: one instance for the binding. Transient: a new result on every resolve.
enum class ScopeType { Unset, Transient, Cached, Single };

} // namespace Engine::DI
