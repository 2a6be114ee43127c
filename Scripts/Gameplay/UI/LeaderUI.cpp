/*
 * Keeps a leader's label in position and up to date along two independent paths. The camera rig's
 * event runs Place, which turns the leader's world position into a screen point, adjusts it and
 * converts it to the parent rectangle's coordinates. LateUpdate runs ShowState, which writes
 * colour, texts and icon from the current standings. Both return early until SetLeader and
 * Construct have supplied what they need, and Construct has to come before Awake, the one place
 * where the label is reparented.
 */
#include "Scripts/Gameplay/UI/LeaderUI.h"

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/State/GameStateController.h"

#include "engine/assets/TypeDescription.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Mathf.h"
#include "engine/di/Construction.h"
#include "engine/ui/RectTransformUtility.h"

#include <string>

namespace Game::Gameplay::UI {

using Engine::Vector2;

void LeaderUI::Describe(Engine::TypeDescription<LeaderUI>& type) {
    type.Field("text", &LeaderUI::text)
        .Field("rect", &LeaderUI::rect)
        .Field("background", &LeaderUI::background)
        .Field("weakerColor", &LeaderUI::weakerColor)
        .Field("strongerColor", &LeaderUI::strongerColor)
        .Field("place", &LeaderUI::place)
        .Field("placeIcon", &LeaderUI::placeIcon)
        .Field("placeIcons", &LeaderUI::placeIcons);
}

void LeaderUI::InjectDependencies(Engine::DI::DiContainer& container, Engine::DI::ExtraArguments* arguments) {
    // A repeated request must not run Construct again; the flag is set before the call, so a
    // nested request returns here too.
    if (injected)
        return;
    injected = true;
    Engine::DI::Construction<LeaderUI>::CallMethod(*this, container, arguments);
}

void LeaderUI::Construct(std::shared_ptr<Kelmora::GameCamera::ICameraUtility> utility,
                         std::shared_ptr<GameStateController> controller, Engine::UI::Canvas* rootCanvas) {
    cameraUtility = std::move(utility);
    gameStateController = std::move(controller);
    // Without a canvas both parent references stay empty: Awake leaves the label where it is and
    // Place returns early, while ShowState still works.
    if (rootCanvas == nullptr)
        return;
    parentTransform = &rootCanvas->transform();
    parent = rootCanvas->GetComponent<Engine::UI::RectTransform>();
}

void LeaderUI::Awake() {
    if (Engine::Transform* under = parentTransform.Get()) {
        transform().SetParent(under, false);
        transform().SetAsFirstSibling();
    }
}

void LeaderUI::OnEnable() {
    // The event is static and its brain argument is ignored, so an update from any brain places
    // the label.
    cameraUpdated = Engine::CameraBrain::CameraUpdatedEvent().Subscribe([this](Engine::CameraBrain*) { Place(); });
}

void LeaderUI::OnDisable() {
    cameraUpdated.Dispose();
}

void LeaderUI::SetLeader(CrowdLeader& leader) {
    crowdLeader = &leader;
}

CrowdLeader* LeaderUI::Leader() const {
    return crowdLeader.Get();
}

void LeaderUI::SetActive(bool active) {
    if (gameObject().activeSelf() != active)
        gameObject().SetActive(active);
}

// On a 1080 x 1920 screen with half size (50, 30), a point (200, 500) behind the camera mirrors to
// (880, 1420) and needs no clamping; a point (1070, 10) in front is clamped to (1030, 30).
Vector2 LeaderUI::ScreenPlacement(const Engine::Vector3& screenPoint, Vector2 screenSize, Vector2 halfSize) {
    Vector2 point(screenPoint.x, screenPoint.y);
    if (screenPoint.z < 0.0f)
        point = Vector2(screenSize.x - point.x, screenSize.y - point.y);
    return Vector2(Engine::Mathf::Clamp(point.x, halfSize.x, screenSize.x - halfSize.x),
                   Engine::Mathf::Clamp(point.y, halfSize.y, screenSize.y - halfSize.y));
}

void LeaderUI::Place() {
    const CrowdLeader* leader = crowdLeader.Get();
    Engine::UI::RectTransform* own = rect.Get();
    const Engine::UI::RectTransform* canvasRect = parent.Get();
    if (leader == nullptr || leader->CanvasRoot() == nullptr || own == nullptr || canvasRect == nullptr ||
        !cameraUtility)
        return;
    const Engine::Vector3 screenPoint = cameraUtility->WorldToScreenPoint(leader->CanvasRoot()->position());
    // The rectangle's size is in its own units, so the scale turns it into pixels: width 200 at
    // scale 0.5 gives a half width of 50.
    const Engine::Vector3 scale = own->transform().lossyScale();
    const Engine::Rect size = own->rect();
    const Vector2 halfSize(size.width * scale.x * 0.5f, size.height * scale.y * 0.5f);
    const Vector2 screenSize(static_cast<float>(Engine::Screen::width()),
                             static_cast<float>(Engine::Screen::height()));
    Vector2 local;
    if (Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *canvasRect, ScreenPlacement(screenPoint, screenSize, halfSize), nullptr, local))
        own->SetAnchoredPosition(local);
}

void LeaderUI::LateUpdate() {
    ShowState();
}

void LeaderUI::ShowState() {
    const CrowdLeader* leader = crowdLeader.Get();
    if (leader == nullptr || !gameStateController)
        return;
    // IsStronger is strict, so a tie with the player gets `weakerColor`, as does the player's own
    // label.
    if (Engine::UI::Image* back = background.Get())
        back->SetColor(gameStateController->IsStronger(*leader) ? strongerColor : weakerColor);
    // Ties share a place and leave no gap: Levels 9, 9 and 5 give 1, 1 and 2.
    const int leaderPlace = gameStateController->GetPlace(*leader);
    if (Engine::UI::TextLabel* label = place.Get())
        label->SetText(std::to_string(leaderPlace));
    // A label without icons keeps the icon it has (the clamp would give index -1).
    if (Engine::UI::Image* icon = placeIcon.Get(); icon != nullptr && !placeIcons.empty()) {
        // With three icons, place 1 uses index 0 and place 5 uses the last, index 2.
        const int last = static_cast<int>(placeIcons.size()) - 1;
        icon->SetSprite(placeIcons[static_cast<std::size_t>(Engine::Mathf::Clamp(leaderPlace - 1, 0, last))]);
    }
    if (Engine::UI::TextLabel* label = text.Get())
        label->SetText(std::to_string(leader->Level()));
}

} // namespace Game::Gameplay::UI
