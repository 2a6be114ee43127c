#pragma once

namespace Engine {

// Registers the behaviour graph asset and agent with the asset type registry and the built-in node types
// (Sequence, Selector, Repeat, Wait, NavigateToLocation, NavigateToTarget, CompareFloat, CompareInt,
// CompareBool, IsSet) with the node registry. Call before graphs or scenes holding agents load.
void RegisterBehaviorTypes();

} // namespace Engine
