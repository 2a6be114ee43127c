#pragma once

namespace Game::Haptics {

// Registers the game's feedback helpers for asset files (the haptic button, the per-object shader value,
// the unit-join sound, the haptics package's types) and makes the unit-join sound's "PlaySfxForUnit"
// callable from scene event lists raised with a unit.
void RegisterFeedbackTypes();

} // namespace Game::Haptics
