#pragma once

#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Gameplay/GameplaySettings.h"

#include "engine/assets/Fwd.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Game::Gameplay {
class CrowdLeaderPlayer;
}

// The button belongs to the round's interface (Game.Gameplay.UI) but lives beside the pickups it
// mirrors.
namespace Game::Gameplay::UI {

// The boost button of the round's screen: a press gives the player's crowd the speed boost (as a pickup
// does, speedBoostMultiplier for speedBoostDuration seconds), reports "Booster Use" and then locks the
// button for speedBoostCooldown seconds of game time, with `disabledImage` shown and `cooldownImage`'s
// radial fill running from 1 down to 0.
//
// Fields in asset files: "cooldownImage", "disabledImage" (shown by enabling the image component) and
// "button", whose clicks run Boost (subscribed when the component awakes).
class SpeedBoostButton : public Engine::MonoBehaviour, public Engine::DI::Injectable<SpeedBoostButton> {
public:
    static void Describe(Engine::TypeDescription<SpeedBoostButton>& type);

    void Construct(CrowdLeaderPlayer* player, std::shared_ptr<GameplaySettings> gameplaySettings,
                   std::shared_ptr<Analytics::IMainAnalyticEventsSender> mainAnalyticEventsSender);

    // The click: boost, lock the button and start the cool-down. Throws InvalidOperationException when
    // the component was not injected.
    void Boost();

    // Seconds of cool-down left; 0 (or less) when ready.
    float Cooldown() const { return cooldown; }
    Engine::UI::Button* TheButton() const { return button.Get(); }
    Engine::UI::Image* CooldownImage() const { return cooldownImage.Get(); }
    Engine::UI::Image* DisabledImage() const { return disabledImage.Get(); }

    // Editor values, for buttons built in code; set before the component awakes.
    void SetImages(Engine::UI::Image* cooldownFill, Engine::UI::Image* disabled);
    void SetButton(Engine::UI::Button* value) { button = value; }

    void Awake() override;
    void Update() override;

private:
    void EndCooldown();

    Engine::Ref<CrowdLeaderPlayer> player;
    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::shared_ptr<Analytics::IMainAnalyticEventsSender> mainAnalyticEventsSender;
    Engine::Ref<Engine::UI::Image> cooldownImage;
    Engine::Ref<Engine::UI::Image> disabledImage;
    Engine::Ref<Engine::UI::Button> button;
    float cooldown = 0.0f;
    Engine::EventSubscription clickSubscription;
};

} // namespace Game::Gameplay::UI

ENGINE_TYPE_NAME(Game::Gameplay::UI::SpeedBoostButton, "Game.Gameplay.UI.SpeedBoostButton")
