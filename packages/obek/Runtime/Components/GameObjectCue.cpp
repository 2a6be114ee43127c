/*
 * Hands the component's cue to the base container's Handle on each enable, with no null check of
 * its own here.
 */
#include "packages/obek/Runtime/Components/GameObjectCue.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Components {

void GameObjectCue::Describe(Engine::TypeDescription<GameObjectCue>& type) {
    type.Base<BaseAudioCueContainer>().Field("cue", &GameObjectCue::cue);
}

void GameObjectCue::OnEnable() {
    Handle(cue);
}

} // namespace Kelmora::AudioModule::Components
