/*
 * Passes its stored cue to the base's Handle, which ignores a null one.
 */
#include "packages/obek/Runtime/Components/EventCue.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Components {

void EventCue::Describe(Engine::TypeDescription<EventCue>& type) {
    // The base description comes along, so playback state and source transform are described
    // together with the cue.
    type.Base<BaseAudioCueContainer>().Field("cue", &EventCue::cue);
}

void EventCue::Play_SFX() {
    Handle(cue);
}

} // namespace Kelmora::AudioModule::Components
