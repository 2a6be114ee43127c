#pragma once

#include "engine/haptics/VibrationSegment.h"

#include <vector>

namespace Engine {

// The phone's vibration motor, headless: it keeps every segment it was asked to play, in order, for a
// front end to play and tests to read. The haptics library is its only caller.
class VibrationDevice {
public:
    VibrationDevice() = delete;

    static void Play(const VibrationSegment& segment);
    static const std::vector<VibrationSegment>& Played();
    static void Clear();
};

} // namespace Engine
