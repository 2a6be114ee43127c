#pragma once

#include "packages/obek/Runtime/Components/AudioCueSource.h"

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// Base of the scene components that play sound-effect cues. Fields "state" (AudioCueSource::State) and
// "sourceTransform" (where the sound comes from; the component's own transform when left empty).
class BaseAudioCueContainer : public Engine::MonoBehaviour, public Engine::DI::Injectable<BaseAudioCueContainer> {
public:
    static void Describe(Engine::TypeDescription<BaseAudioCueContainer>& type);

    void Construct(std::shared_ptr<AudioCueSource> audioCueSource);

    AudioCueSource::State& State() { return state; }
    void SetSourceTransform(Engine::Transform* transform) { sourceTransform = transform; }

protected:
    BaseAudioCueContainer() = default;
    void Awake() override;
    // Plays `cue` through the adapter; nothing for no cue (or before injection).
    void Handle(const std::shared_ptr<Cue::SfxCue>& cue);

private:
    std::shared_ptr<AudioCueSource> audioCueSource;
    AudioCueSource::State state;
    Engine::Ref<Engine::Transform> sourceTransform;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::BaseAudioCueContainer,
                 "Kelmora.AudioModule.Components.BaseAudioCueContainer")
