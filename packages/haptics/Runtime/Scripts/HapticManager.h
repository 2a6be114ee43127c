#pragma once

#include "packages/haptics/Runtime/Scripts/HapticPreset.h"

namespace Kelmora::Haptics {

// The package's door to the haptics library (Engine::HapticsLibrary): its preset player and its global
// enable switch. No state of its own.
class HapticManager {
public:
    HapticManager() = delete;

    static void PlayHaptic(HapticPreset preset, float timeScale, float intensity);

    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);

    // The library has no debugger to load: both do nothing.
    static void LoadDebugger() {}
    static void UnloadDebugger() {}
};

} // namespace Kelmora::Haptics
