/*
 * Forwards a cue's stored preset and time scale, plus the caller's intensity, to HapticManager
 * unchanged.
 */
#include "packages/haptics/Runtime/Scripts/HapticCue.h"

#include "packages/haptics/Runtime/Scripts/HapticManager.h"

namespace Kelmora::Haptics {

void HapticCue::PlayFeedback(float feedbackIntensity) const {
    HapticManager::PlayHaptic(preset, feedbackTimeScale, feedbackIntensity);
}

} // namespace Kelmora::Haptics
