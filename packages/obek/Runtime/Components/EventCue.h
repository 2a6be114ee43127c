#pragma once

#include "packages/obek/Runtime/Components/BaseAudioCueContainer.h"

#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// Plays its cue (field "cue") when Play_SFX is called: by interface events, animation state behaviours
// or game code.
class EventCue : public BaseAudioCueContainer {
public:
    static void Describe(Engine::TypeDescription<EventCue>& type);

    // Plays the cue; nothing without one.
    void Play_SFX();

    const std::shared_ptr<Cue::SfxCue>& GetCue() const { return cue; }
    void SetCue(std::shared_ptr<Cue::SfxCue> value) { cue = std::move(value); }

private:
    std::shared_ptr<Cue::SfxCue> cue;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::EventCue, "Kelmora.AudioModule.Components.EventCue")
