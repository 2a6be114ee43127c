#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

namespace Kelmora::GameCamera::GraphicsFidelity {

// The graphics mode: high (the default) or low. OnFidelityChanged(isLow) follows every applied mode.
class IGraphicsFidelity {
public:
    virtual ~IGraphicsFidelity() = default;

    virtual Engine::Event<bool>& OnFidelityChanged() = 0;
    virtual bool IsLowFidelityMode() const = 0;
    // Applies the mode only when it differs from the current one.
    virtual void SetIsLowFidelityMode(bool isLow) = 0;
    // Logs the rate, then sets it as the application's target frame rate.
    virtual void SetTargetFramerate(int targetFPS) = 0;
};

} // namespace Kelmora::GameCamera::GraphicsFidelity

ENGINE_TYPE_NAME(Kelmora::GameCamera::GraphicsFidelity::IGraphicsFidelity,
                 "Kelmora.GameCamera.GraphicsFidelity.IGraphicsFidelity")
