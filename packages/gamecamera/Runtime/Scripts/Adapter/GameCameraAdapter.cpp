/*
 * Splits its work between two cameras: pose and lens go to the rig's virtual camera, while the
 * culling mask, antialiasing and point conversions go to the engine camera. The shared state is
 * currentVirtualCamera, which Initialize sets and each activation refreshes. Without it, position
 * and directions fall back to fixed values, SetValues stores its input for a later activation, and
 * the other pose and lens operations throw.
 */
#include "packages/gamecamera/Runtime/Scripts/Adapter/GameCameraAdapter.h"

#include "engine/camera/CameraRenderData.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Kelmora::GameCamera::Adapter {

GameCameraAdapter::GameCameraAdapter(
    Engine::Ref<Engine::CameraBrain> cameraBrain,
    std::shared_ptr<GraphicsFidelity::GraphicsFidelitySettings> graphicsFidelitySettings,
    std::shared_ptr<GraphicsFidelity::IGraphicsFidelity> graphicsFidelity, Engine::Ref<Engine::Camera> camera)
    : BaseCameraAdapter(std::move(camera)), cameraBrain(std::move(cameraBrain)),
      graphicsFidelitySettings(std::move(graphicsFidelitySettings)), graphicsFidelity(std::move(graphicsFidelity)) {
    // A null camera has been rejected before this point, as the base constructor runs first.
    if (!this->cameraBrain)
        throw Engine::ArgumentNullException("cameraBrain");
    if (!this->graphicsFidelitySettings)
        throw Engine::ArgumentNullException("graphicsFidelitySettings");
    if (!this->graphicsFidelity)
        throw Engine::ArgumentNullException("graphicsFidelity");
}

Engine::CameraBrain& GameCameraAdapter::Brain() const {
    Engine::CameraBrain* brain = cameraBrain.Get();
    if (brain == nullptr)
        throw Engine::InvalidOperationException("GameCameraAdapter: the camera rig's brain has been destroyed.");
    return *brain;
}

// Tells two cases apart: no live camera gives null, while a live camera of another kind throws,
// with its object's name in the message.
Engine::VirtualCamera* GameCameraAdapter::LiveVirtualCamera() const {
    Engine::VirtualCameraBase* live = Brain().ActiveVirtualCamera();
    if (live == nullptr)
        return nullptr;
    auto* plain = dynamic_cast<Engine::VirtualCamera*>(live);
    if (plain == nullptr)
        throw Engine::InvalidCastException("GameCameraAdapter: the live virtual camera '" + live->gameObject().name() +
                                           "' is not a plain VirtualCamera.");
    return plain;
}

// The operation name goes into the message, as in "GameCameraAdapter.SetFieldOfView: no virtual
// camera is live yet."
Engine::VirtualCamera& GameCameraAdapter::RequireVirtualCamera(std::string_view operation) const {
    Engine::VirtualCamera* current = currentVirtualCamera.Get();
    if (current == nullptr)
        throw Engine::InvalidOperationException(
            Engine::Format("GameCameraAdapter.{0}: no virtual camera is live yet.", operation));
    return *current;
}

void GameCameraAdapter::Initialize() {
    Engine::VirtualCameraBase* live = Brain().ActiveVirtualCamera();
    // A live camera of another kind becomes null here and does not throw, unlike in
    // OnCameraActivated; dynamic_cast of a null pointer is null too.
    currentVirtualCamera = dynamic_cast<Engine::VirtualCamera*>(live);
    // The handlers capture this, so the subscriptions must end before the adapter does. The
    // event's arguments are ignored, because OnCameraActivated asks the brain itself.
    activationSubscription = Brain().cameraActivated().Subscribe(
        [this](Engine::VirtualCameraBase*, Engine::VirtualCameraBase*) { OnCameraActivated(); });
    fidelitySubscription = graphicsFidelity->OnFidelityChanged().Subscribe([this](bool isLow) { OnFidelityChanged(isLow); });
    // Reads the mode in force now, so that the mask does not wait for the first change.
    OnFidelityChanged(graphicsFidelity->IsLowFidelityMode());
}

void GameCameraAdapter::Dispose() {
    activationSubscription.Dispose();
    fidelitySubscription.Dispose();
}

// Raised on every late tick with a camera, whether or not the transform moved; listeners that care
// must compare for themselves.
void GameCameraAdapter::LateTick() {
    if (HasCamera())
        onTransformUpdated.Invoke();
}

void GameCameraAdapter::OnCameraActivated() {
    currentVirtualCamera = LiveVirtualCamera();
    // Values kept while no camera was live wait on when the rig goes to none.
    if (cachedValues && HasCamera()) {
        // Copied out first because reset destroys the stored value. HasCamera is true here, so
        // SetValues writes to the camera and does not store the values again.
        const CameraValues values = *cachedValues;
        cachedValues.reset();
        SetValues(values);
    }
    // Raised last, so that listeners find the new camera with the kept values already applied. It
    // is raised when the rig goes to no camera as well, so a listener must allow for a null
    // Transform.
    onCameraSet.Invoke();
}

// Changes only the bits of the settings' layers and leaves the rest of the mask alone. With mask
// 0111 and layers 0100 in binary, low mode gives 0011, and high mode then gives 0111 again.
// Repeating a mode changes nothing.
void GameCameraAdapter::OnFidelityChanged(bool isLow) {
    Engine::Camera& world = EngineCamera();
    const auto layers = static_cast<std::uint32_t>(graphicsFidelitySettings->HighFidelityLayers().Value());
    const auto mask = static_cast<std::uint32_t>(world.cullingMask());
    world.SetCullingMask(static_cast<std::int32_t>(isLow ? mask & ~layers : mask | layers));
}

Engine::Transform* GameCameraAdapter::Transform() const {
    Engine::VirtualCamera* current = currentVirtualCamera.Get();
    return current != nullptr ? &current->transform() : nullptr;
}

Engine::Vector3 GameCameraAdapter::Position() const {
    const Engine::Transform* pose = Transform();
    return pose != nullptr ? pose->position() : Engine::Vector3::Zero();
}

Engine::Vector3 GameCameraAdapter::Forward() const {
    const Engine::Transform* pose = Transform();
    return pose != nullptr ? pose->forward() : Engine::Vector3::Forward();
}

Engine::Vector3 GameCameraAdapter::Up() const {
    const Engine::Transform* pose = Transform();
    return pose != nullptr ? pose->up() : Engine::Vector3::Up();
}

// Leaves the camera as it is and only logs a warning, whose text gives the reason: switching the
// camera breaks drawing by the Overlay camera.
void GameCameraAdapter::SetEnabled(bool isEnabled) {
    Engine::Debug::LogWarning(Engine::Format(
        "SetEnabled({0}): нельзя переключать камеру, так как это ломает отрисовку Overlay камерой", isEnabled));
}

void GameCameraAdapter::SetFieldOfView(float fieldOfView) {
    RequireVirtualCamera("SetFieldOfView").MutableLens().fieldOfView = fieldOfView;
}

// Rotation holds Euler angles, not a direction; they are made into a quaternion here.
void GameCameraAdapter::SetPositionAndRotation(const Engine::Vector3& position, const Engine::Vector3& rotation) {
    RequireVirtualCamera("SetPositionAndRotation")
        .transform()
        .SetPositionAndRotation(position, Engine::Quaternion::Euler(rotation));
}

void GameCameraAdapter::SetValues(const CameraValues& values) {
    if (!HasCamera()) {
        // A later call without a camera replaces the whole set: fields of view 40 and then 60
        // leave 60 to be applied.
        cachedValues = values;
        return;
    }
    SetFieldOfView(values.fieldOfView);
    SetPositionAndRotation(values.position, values.rotation);
}

// Throws without a virtual camera, where Forward and Up give default axes.
Engine::Vector3 GameCameraAdapter::TransformDirection(const Engine::Vector3& direction) const {
    return RequireVirtualCamera("TransformDirection").transform().TransformDirection(direction);
}

void GameCameraAdapter::ForceCameraPosition(const Engine::Vector3& position) {
    Engine::VirtualCamera& current = RequireVirtualCamera("ForceCameraPosition");
    // Passes the present rotation back in, so that only the position is forced.
    current.ForceCameraPosition(position, current.transform().rotation());
}

void GameCameraAdapter::SwitchFiltration(bool isEnabled) {
    auto* renderData = EngineCamera().GetComponent<Engine::CameraRenderData>();
    // A camera without render data is left unchanged, with no error.
    if (renderData == nullptr)
        return;
    if (isEnabled) {
        renderData->SetAntialiasing(Engine::AntialiasingMode::SubpixelMorphologicalAntiAliasing);
        renderData->SetAntialiasingQuality(Engine::AntialiasingQuality::Low);
    } else {
        // The quality setting stays as it was; the branch above sets it again when filtration is
        // switched on.
        renderData->SetAntialiasing(Engine::AntialiasingMode::None);
    }
}

// The offset widens the screen on all four sides and the limits themselves are outside. With width
// 1920 and offset 10, x must lie between -10 and 1930; offset -10 narrows that to between 10 and
// 1910.
bool GameCameraAdapter::IsScreenPointOnScreenBounds(Engine::Vector2 screenPosition, float screenOffset) const {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    return -screenOffset < screenPosition.x && screenPosition.x < width + screenOffset &&
           -screenOffset < screenPosition.y && screenPosition.y < height + screenOffset;
}

bool GameCameraAdapter::IsWorldPointOnScreenBounds(const Engine::Vector3& worldPosition, float screenOffset) const {
    // The conversion goes through the engine camera, so this works without a live virtual camera.
    return IsScreenPointOnScreenBounds(WorldToScreenPoint(worldPosition).ToVector2(), screenOffset);
}

} // namespace Kelmora::GameCamera::Adapter
