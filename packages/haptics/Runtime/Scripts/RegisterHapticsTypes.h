#pragma once

namespace Kelmora::Haptics {

// Registers the package's cue asset and components for asset files, and HapticPattern's "PlayHaptic"
// for button events in files.
void RegisterHapticsTypes();

} // namespace Kelmora::Haptics
