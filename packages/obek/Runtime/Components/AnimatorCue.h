#pragma once

#include "packages/obek/Runtime/Components/AudioCueSource.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// Plays its cue (field "cue") by its playback state (field "state") from the animator's transform when
// the state is entered. Injected with the animator's object.
class AnimatorCue : public Engine::StateMachineBehaviour, public Engine::DI::Injectable<AnimatorCue> {
public:
    static void Describe(Engine::TypeDescription<AnimatorCue>& type);

    void Construct(std::shared_ptr<AudioCueSource> audioCueSource);
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    std::shared_ptr<Engine::StateMachineBehaviour> Instantiate() const override;

    void SetCue(std::shared_ptr<Cue::SfxCue> value) { cue = std::move(value); }
    AudioCueSource::State& State() { return state; }

private:
    std::shared_ptr<AudioCueSource> audioCueSource;
    AudioCueSource::State state;
    std::shared_ptr<Cue::SfxCue> cue;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::AnimatorCue, "Kelmora.AudioModule.Components.AnimatorCue")
