/*
 * Declares a component whose cue arrives as an argument on each call instead of from a field,
 * while playback state and source transform still come from the base's fields.
 */
#pragma once

#include "packages/obek/Runtime/Components/BaseAudioCueContainer.h"

#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// Plays the cue an animation event hands it.
class AnimationCue : public BaseAudioCueContainer {
public:
    static void Describe(Engine::TypeDescription<AnimationCue>& type);

    void Play_SFX(const std::shared_ptr<Cue::SfxCue>& sfxCue);
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::AnimationCue, "Kelmora.AudioModule.Components.AnimationCue")
