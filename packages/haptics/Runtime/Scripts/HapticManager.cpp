/*
 * Passes each call straight to Engine::HapticsLibrary with its arguments unchanged. PlayHaptic
 * does not consult HapticsEnabled here, and neither setting is cached in this class.
 */
#include "packages/haptics/Runtime/Scripts/HapticManager.h"

#include "engine/haptics/HapticsLibrary.h"

namespace Kelmora::Haptics {

void HapticManager::PlayHaptic(HapticPreset preset, float timeScale, float intensity) {
    Engine::HapticsLibrary::PlayPreset(preset, timeScale, intensity);
}

bool HapticManager::HapticsEnabled() {
    return Engine::HapticsLibrary::HapticsEnabled();
}

void HapticManager::SetHapticsEnabled(bool enabled) {
    Engine::HapticsLibrary::SetHapticsEnabled(enabled);
}

} // namespace Kelmora::Haptics
