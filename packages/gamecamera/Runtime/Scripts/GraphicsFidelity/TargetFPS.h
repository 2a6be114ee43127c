#pragma once

#include "engine/assets/EnumNames.h"

namespace Kelmora::GameCamera::GraphicsFidelity {

// A target frame rate; the value is the frame rate itself, 0 the engine's "no target".
enum class TargetFPS {
    FramerateUnlimited = 0,
    Framerate30 = 30,
    Framerate60 = 60,
};

} // namespace Kelmora::GameCamera::GraphicsFidelity

ENGINE_ENUM_NAMES(Kelmora::GameCamera::GraphicsFidelity::TargetFPS,
                  {Kelmora::GameCamera::GraphicsFidelity::TargetFPS::FramerateUnlimited, "FramerateUnlimited"},
                  {Kelmora::GameCamera::GraphicsFidelity::TargetFPS::Framerate30, "Framerate30"},
                  {Kelmora::GameCamera::GraphicsFidelity::TargetFPS::Framerate60, "Framerate60"})
