#pragma once

namespace Game::Gameplay {

// Registers the round's serialisable types (settings, records, components, the installer) with the asset
// type registry, together with the engine types the round's scenes and templates use (colliders,
// navigation, rendering, interface, animation, input, behaviour graphs). Call before the round's files
// load; calling twice is harmless.
void RegisterGameplayTypes();

} // namespace Game::Gameplay
