/*
 * Adds to the base conversions a second camera, reached through cameraUtility, and the binding of
 * a canvas.
 */
#include "packages/gamecamera/Runtime/Scripts/Adapter/UiCameraAdapter.h"

#include "engine/core/Exceptions.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace Kelmora::GameCamera::Adapter {

UiCameraAdapter::UiCameraAdapter(Engine::Ref<Engine::Camera> camera, std::shared_ptr<ICameraUtility> cameraUtility)
    : BaseCameraAdapter(std::move(camera)), cameraUtility(std::move(cameraUtility)) {
    // The base constructor has already rejected a null camera.
    if (!this->cameraUtility)
        throw Engine::ArgumentNullException("cameraUtility");
}

void UiCameraAdapter::Bind(Engine::UI::Canvas& canvas) {
    canvas.SetWorldCamera(&EngineCamera());
}

Engine::Vector2 UiCameraAdapter::MainWorldToLocalInRectangle(const Engine::UI::RectTransform& transform,
                                                             const Engine::Vector3& position) const {
    // Two cameras take part: the world camera makes the screen point, and this one takes it into
    // the rectangle. Using one camera for both steps would misplace the point.
    return ScreenToLocalInRectangle(transform, cameraUtility->WorldToScreenPoint(position));
}

} // namespace Kelmora::GameCamera::Adapter
