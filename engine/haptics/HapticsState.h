#pragma once

#include "engine/haptics/HapticsLibrary.h"
#include "engine/haptics/VibrationSegment.h"

#include <vector>

namespace Engine::HapticsDetail {

// What the library and the device keep for one engine run.
struct HapticsState {
    bool enabled = true;
    std::vector<HapticsLibrary::Call> calls;
    std::vector<VibrationSegment> played;
};

// The state, reset to its defaults when the running engine runtime ends.
HapticsState& State();

} // namespace Engine::HapticsDetail
