#pragma once

namespace Kelmora::GameCamera::GraphicsFidelity {

// The engine quality levels the two graphics modes select.
enum class Quality {
    Low = 0,
    High = 1,
};

} // namespace Kelmora::GameCamera::GraphicsFidelity
