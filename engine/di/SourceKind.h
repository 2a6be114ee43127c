#pragma once

namespace Engine::DI {

// Where a binding's object comes from.
enum class SourceKind {
    None,
    New,
    Instance,
    Method,
    Resolve,
    ComponentInHierarchy,
    NewComponentOnNewGameObject,
    SubContainer,
    Factory,
    MemoryPool,
};

} // namespace Engine::DI
