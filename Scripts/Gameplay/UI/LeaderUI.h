#pragma once

#include "Scripts/Gameplay/ComponentPrefabFactory.h"

#include "packages/gamecamera/Runtime/Scripts/ICameraUtility.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Math/Color.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInjectable.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <memory>
#include <vector>

namespace Game::Gameplay {
class CrowdLeader;
class GameStateController;
} // namespace Game::Gameplay

namespace Game::Gameplay::UI {

// The floating label of one leader, created by the leader from its label template.
//
// When created it moves under the root canvas's rectangle (as its first child, so the rest of the
// interface draws over it). While enabled it follows the camera rig: each time the rig has moved the
// camera, the label goes to the screen point of its leader's canvas root, mirrored through the screen's
// centre when that point lies behind the camera and kept whole on screen. In late update it shows the
// leader's Level and place, the place's icon (icon place - 1, clamped to the list; a label without icons
// keeps its icon) and `strongerColor` behind a leader stronger than the player, else `weakerColor`.
//
// Fields in asset files: "text" (Level), "rect" (the label's rectangle), "background", "weakerColor",
// "strongerColor", "place", "placeIcon" and "placeIcons" (sprites by place).
class LeaderUI : public Engine::MonoBehaviour, public Engine::DI::IInjectable {
public:
    class Factory
        : public Engine::DI::PlaceholderFactory<LeaderUI*, std::shared_ptr<Engine::ObjectTemplate>> {};
    using PrefabFactory = ComponentPrefabFactory<LeaderUI>;

    static void Describe(Engine::TypeDescription<LeaderUI>& type);

    // The root canvas's rectangle becomes the label's parent; without one the label is not placed.
    void Construct(std::shared_ptr<Kelmora::GameCamera::ICameraUtility> cameraUtility,
                   std::shared_ptr<GameStateController> gameStateController, Engine::UI::Canvas* rootCanvas);

    void SetLeader(CrowdLeader& leader);
    CrowdLeader* Leader() const;
    // Shows or hides the label's object.
    void SetActive(bool active);

    // Where a label of `halfSize` (pixels) goes for a leader at screen point `screenPoint` on a screen of
    // `screenSize`: mirrored when behind the camera (z < 0), then clamped so the label stays on screen.
    static Engine::Vector2 ScreenPlacement(const Engine::Vector3& screenPoint, Engine::Vector2 screenSize,
                                           Engine::Vector2 halfSize);
    // Places the label over its leader now (what the rig's update does).
    void Place();

    void InjectDependencies(Engine::DI::DiContainer& container, Engine::DI::ExtraArguments* arguments) override;
    bool DependenciesInjected() const override { return injected; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Engine::UI::TextLabel* LevelText() const { return text.Get(); }
    Engine::UI::TextLabel* PlaceText() const { return place.Get(); }
    Engine::UI::Image* Background() const { return background.Get(); }
    Engine::UI::Image* PlaceIcon() const { return placeIcon.Get(); }
    Engine::UI::RectTransform* Rect() const { return rect.Get(); }
    const Engine::Color& WeakerColor() const { return weakerColor; }
    const Engine::Color& StrongerColor() const { return strongerColor; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& PlaceIcons() const { return placeIcons; }

private:
    void ShowState();

    Engine::Ref<Engine::UI::TextLabel> text;
    Engine::Ref<Engine::UI::RectTransform> rect;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Color weakerColor = Engine::Color::White();
    Engine::Color strongerColor = Engine::Color::White();
    Engine::Ref<Engine::UI::TextLabel> place;
    Engine::Ref<Engine::UI::Image> placeIcon;
    std::vector<std::shared_ptr<Engine::Sprite>> placeIcons;
    Engine::Ref<Engine::UI::RectTransform> parent;
    Engine::Ref<Engine::Transform> parentTransform;
    Engine::Ref<CrowdLeader> crowdLeader;
    std::shared_ptr<Kelmora::GameCamera::ICameraUtility> cameraUtility;
    std::shared_ptr<GameStateController> gameStateController;
    Engine::EventSubscription cameraUpdated;
    bool injected = false;
};

} // namespace Game::Gameplay::UI

ENGINE_TYPE_NAME(Game::Gameplay::UI::LeaderUI, "Game.Gameplay.UI.LeaderUI")
