/*
 * Runs a boost button as a lock whose state is cooldown: above zero it is locked, otherwise ready.
 * Awake ties clicks to Boost, which applies the effect, locks the button and sets the count;
 * Update runs the count down and calls EndCooldown once it is used up. Construct must have
 * supplied the player, settings and sender before the first click, while the button and both
 * images are optional.
 */
#include "Scripts/Gameplay/Boosters/SpeedBoostButton.h"

#include "Scripts/Gameplay/CrowdLeaderPlayer.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Game::Gameplay::UI {

void SpeedBoostButton::Describe(Engine::TypeDescription<SpeedBoostButton>& type) {
    type.Field("cooldownImage", &SpeedBoostButton::cooldownImage)
        .Field("disabledImage", &SpeedBoostButton::disabledImage)
        .Field("button", &SpeedBoostButton::button);
}

void SpeedBoostButton::Construct(CrowdLeaderPlayer* newPlayer, std::shared_ptr<GameplaySettings> settings,
                                 std::shared_ptr<Analytics::IMainAnalyticEventsSender> sender) {
    player = newPlayer;
    gameplaySettings = std::move(settings);
    mainAnalyticEventsSender = std::move(sender);
}

void SpeedBoostButton::SetImages(Engine::UI::Image* cooldownFill, Engine::UI::Image* disabled) {
    cooldownImage = cooldownFill;
    disabledImage = disabled;
}

void SpeedBoostButton::Awake() {
    // Clicks reach Boost while the component is disabled too, as with a click handler wired in the scene.
    if (Engine::UI::Button* pressed = button.Get())
        clickSubscription = pressed->onClick().Subscribe([this] { Boost(); });
}

void SpeedBoostButton::Boost() {
    CrowdLeaderPlayer* leader = player.Get();
    // The dependencies are checked together before anything changes, so a press that throws leaves
    // the button, images and cool-down as they were.
    if (leader == nullptr || !gameplaySettings || !mainAnalyticEventsSender)
        throw Engine::InvalidOperationException("The boost button '" + gameObject().name() +
                                                "' has no player, gameplay settings or analytics sender.");

    leader->SetSpeedMultiplier(gameplaySettings->SpeedBoostMultiplier(),
                               gameplaySettings->SpeedBoostDuration());
    if (Engine::UI::Button* pressed = button.Get())
        pressed->SetInteractable(false);
    if (Engine::UI::Image* fill = cooldownImage.Get())
        fill->SetFillAmount(1.0f);
    cooldown = gameplaySettings->SpeedBoostCooldown();
    if (Engine::UI::Image* disabled = disabledImage.Get())
        disabled->SetEnabled(true);
    mainAnalyticEventsSender->SendBoosterUse();

    // Without a cool-down the frame loop would never unlock the button (it counts only while above 0).
    if (!(cooldown > 0.0f))
        EndCooldown();
}

void SpeedBoostButton::Update() {
    // Besides skipping idle frames, this protects the division below: a count above zero means
    // Boost read a cool-down setting above zero, so the divisor is not zero while the settings
    // stay unchanged.
    if (!(cooldown > 0.0f))
        return;
    cooldown -= Engine::Time::deltaTime();
    // With a cool-down of 10 s and 2.5 s left the fill is 0.25. The last step usually overshoots
    // below zero, hence the clamp.
    if (Engine::UI::Image* fill = cooldownImage.Get())
        fill->SetFillAmount(std::max(cooldown, 0.0f) / gameplaySettings->SpeedBoostCooldown());
    if (cooldown <= 0.0f)
        EndCooldown();
}

// Undoes the changes Boost made to the widgets. It leaves cooldown alone, since both callers
// arrive with it no longer above zero.
void SpeedBoostButton::EndCooldown() {
    if (Engine::UI::Button* pressed = button.Get())
        pressed->SetInteractable(true);
    if (Engine::UI::Image* fill = cooldownImage.Get())
        fill->SetFillAmount(0.0f);
    if (Engine::UI::Image* disabled = disabledImage.Get())
        disabled->SetEnabled(false);
}

} // namespace Game::Gameplay::UI
