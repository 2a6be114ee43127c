#pragma once

#include "engine/core/TypeName.h"
#include "packages/gamecamera/Runtime/Scripts/IBaseCamera.h"

namespace Engine::UI {
class Canvas;
}

namespace Kelmora::GameCamera {

// The interface camera, which renders the screen-space canvases.
class IUiCamera : public virtual IBaseCamera {
public:
    // Makes this camera the canvas's rendering camera.
    virtual void Bind(Engine::UI::Canvas& canvas) = 0;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::IUiCamera, "Kelmora.GameCamera.IUiCamera")
