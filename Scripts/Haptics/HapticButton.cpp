/*
 * Turns button clicks into haptic and sound feedback through a subscription that lives from
 * OnEnable to OnDisable.
 */
#include "Scripts/Haptics/HapticButton.h"

namespace Game::Haptics {

void HapticButton::Construct(std::shared_ptr<HapticController> newHapticController) {
    hapticController = std::move(newHapticController);
}

void HapticButton::Awake() {
    button = GetComponent<Engine::UI::Button>();
    eventCue = GetComponent<Kelmora::AudioModule::Components::EventCue>();
}

void HapticButton::OnEnable() {
    if (Engine::UI::Button* target = button.Get())
        click = target->onClick().Subscribe([this] { PlayFeedback(); });
}

void HapticButton::OnDisable() {
    // Ends the subscription, whose handler holds a bare this pointer; enabling again makes a new
    // one.
    click.Dispose();
}

void HapticButton::PlayFeedback() {
    // The controller and the cue are checked separately, so either works without the other.
    if (hapticController)
        hapticController->PlayFeedback(FeedbackActionType::PressButton);
    if (Kelmora::AudioModule::Components::EventCue* cue = eventCue.Get())
        cue->Play_SFX();
}

} // namespace Game::Haptics
