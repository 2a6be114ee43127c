#include "packages/haptics/Runtime/Scripts/HapticManager.h"

#include "engine/haptics/HapticsLibrary.h"

namespace Kelmora::Haptics {

void HapticManager::PlayHaptic(HapticPreset preset, float timeScale, float intensity) {
    // The package's enumeration carries the library's own preset values.
    Engine::HapticsLibrary::PlayPreset(static_cast<Engine::HapticPresetType>(preset), timeScale, intensity);
}

bool HapticManager::HapticsEnabled() {
    return Engine::HapticsLibrary::HapticsEnabled();
}

void HapticManager::SetHapticsEnabled(bool enabled) {
    Engine::HapticsLibrary::SetHapticsEnabled(enabled);
}

} // namespace Kelmora::Haptics
