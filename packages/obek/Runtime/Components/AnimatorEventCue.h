#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

namespace Kelmora::AudioModule::Components {

// On state enter, plays the EventCue on the animator's object (or, with "shouldLookupParent", the
// first on it or its ancestors); without one it logs "Не найден EventCue на <object>".
class AnimatorEventCue : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeDescription<AnimatorEventCue>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    std::shared_ptr<Engine::StateMachineBehaviour> Instantiate() const override;

private:
    bool shouldLookupParent = false;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::AnimatorEventCue, "Kelmora.AudioModule.Components.AnimatorEventCue")
