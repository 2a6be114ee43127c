/*
 * Appends each segment to the played list in the shared haptics state, so a reset of that state
 * empties the list too.
 */
#include "engine/haptics/VibrationDevice.h"

#include "engine/haptics/HapticsState.h"

namespace Engine {

void VibrationDevice::Play(const VibrationSegment& segment) {
    HapticsDetail::State().played.push_back(segment);
}

const std::vector<VibrationSegment>& VibrationDevice::Played() {
    return HapticsDetail::State().played;
}

void VibrationDevice::Clear() {
    HapticsDetail::State().played.clear();
}

} // namespace Engine
