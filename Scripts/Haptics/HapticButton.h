#pragma once

#include "Scripts/Haptics/HapticController.h"

#include "packages/obek/Runtime/Components/EventCue.h"

#include "engine/assets/Fwd.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"

#include <memory>

namespace Game::Haptics {

// Beside a button: each click gives the PressButton feedback and then plays the click sound of the
// EventCue on the same object, when there is one. No fields; the button and the cue are found when the
// component is created, and the click is listened to while it is enabled.
class HapticButton : public Engine::MonoBehaviour, public Engine::DI::Injectable<HapticButton> {
public:
    static void Describe(Engine::TypeDescription<HapticButton>& type) { (void)type; }

    void Construct(std::shared_ptr<HapticController> hapticController);

    void PlayFeedback();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<HapticController> hapticController;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Kelmora::AudioModule::Components::EventCue> eventCue;
    Engine::EventSubscription click;
};

} // namespace Game::Haptics

ENGINE_TYPE_NAME(Game::Haptics::HapticButton, "Game.Haptics.HapticButton")
