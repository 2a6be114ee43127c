#pragma once

namespace Game::Gameplay::Boosters {

// Registers the pickups, their spawner and spinner and the boost button with the asset type registry.
// The engine types their templates use (colliders, interface images and buttons) come with
// RegisterGameplayTypes. Calling twice is harmless.
void RegisterBoosterTypes();

} // namespace Game::Gameplay::Boosters
