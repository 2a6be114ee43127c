#pragma once

namespace Engine {

// What a registered type is: a component added to game objects, a settings asset loaded from its own
// file, or a plain value nested in the fields of the other two.
enum class TypeKind {
    Component,
    ScriptableObject,
    Struct,
};

} // namespace Engine
