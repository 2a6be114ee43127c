/*
 * Routes each recognised tap to the scene object under it. Initialize picks a raycaster and
 * subscribes to the tap gesture; OnTapped then casts, looks for a handler and notifies it. Locking
 * only drops the subscription, so the chosen raycaster stays and GetRaycastHit keeps answering.
 */
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/SceneTappingController.h"

#include "engine/core/Exceptions.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/IInputTapHandler.h"

namespace Kelmora::InputSystem::SceneTapping {

SceneTappingController::SceneTappingController(
    std::shared_ptr<Touch::Gestures::TapGestureHandler> tapGestureHandler,
    std::vector<std::shared_ptr<Raycasters::BaseSceneRaycaster>> sceneRaycasters,
    RaycastSettings raycastSettings)
    : tapGestureHandler(std::move(tapGestureHandler)), sceneRaycasters(std::move(sceneRaycasters)),
      raycastSettings(raycastSettings) {}

void SceneTappingController::Initialize() {
    // Comes before Enable so that a missing raycaster throws before any tap is subscribed.
    SetRaycastType(raycastSettings.raycastType);
    Enable();
}

void SceneTappingController::Enable() {
    // Dropping the old subscription first keeps a repeated Enable, such as Unlock without a Lock,
    // from handling each tap twice.
    tapSubscription.Dispose();
    tapSubscription =
        tapGestureHandler->OnTap.Subscribe([this](const Touch::Gestures::TapInput& tap) { OnTapped(tap); });
}

void SceneTappingController::Disable() {
    tapSubscription.Dispose();
}

// The first match in list order wins and null entries are skipped. On failure the earlier
// raycaster stays selected.
void SceneTappingController::SetRaycastType(SceneRaycastType type) {
    for (const auto& raycaster : sceneRaycasters)
        if (raycaster && raycaster->Type() == type) {
            sceneRaycaster = raycaster;
            return;
        }
    // The message carries the enum's number, so asking for ThreeDimensions reports type 1.
    throw Engine::InvalidOperationException("No scene raycaster of type " +
                                            std::to_string(static_cast<int>(type)) + " is bound.");
}

bool SceneTappingController::GetRaycastHit(const Engine::Vector3& point, RaycastHitInfo& raycastHit) {
    if (!sceneRaycaster) {
        raycastHit = RaycastHitInfo{};
        return false;
    }
    return sceneRaycaster->Raycast(point, raycastHit);
}

void SceneTappingController::OnTapped(const Touch::Gestures::TapInput& tap) {
    RaycastHitInfo hit;
    if (!GetRaycastHit(Engine::Vector3(tap.ReleasePosition.x, tap.ReleasePosition.y, 0.0f), hit))
        return;
    Engine::GameObject* object = hit.gameObject.Get();
    if (object == nullptr)
        return;
    IInputTapHandler* handler = nullptr;
    // IInputTapHandler is not a component base, so each component is cross-cast at run time. Only
    // the first match is used; later handlers on the same object get no tap.
    for (const auto& component : object->components())
        if ((handler = dynamic_cast<IInputTapHandler*>(component.get())) != nullptr)
            break;
    if (handler == nullptr)
        return;
    // The object's own handler runs before outside subscribers hear of the tap, so they see
    // whatever state it has set.
    handler->OnTap(hit.point);
    OnSceneObjectTapped.Invoke(object);
}

} // namespace Kelmora::InputSystem::SceneTapping
