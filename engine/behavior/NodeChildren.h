#pragma once

namespace Engine {

// How many children a node type takes in a graph file.
enum class NodeChildren {
    None, // leaves: actions, conditions
    One,  // modifiers: Repeat
    Many, // composites: Sequence, Selector (none is allowed)
};

} // namespace Engine
