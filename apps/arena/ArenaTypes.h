#pragma once

namespace Arena {

// Registers the app's own component types (the demo components) with the TypeRegistry.
void RegisterArenaTypes();

} // namespace Arena
