#pragma once

#include "packages/obek/Runtime/Components/BaseAudioCueContainer.h"
#include "packages/obek/Runtime/Cue/SfxCue.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Game::Gameplay {

class CrowdUnit;

// The sound of a unit joining, by the unit's kind (component menu "Gameplay/UnitJoinSfxCue"). Fields
// "catCue", "corgiCue", "crabCue", "dolphinCue", "pigeonCue", "wheelCue" beside the container's own.
// PlaySfxForUnit is called from a scene event that passes the unit (the player's "OnUnitAdd"); the skin
// variant kinds have no cue and play nothing.
class UnitJoinSfxCue : public Kelmora::AudioModule::Components::BaseAudioCueContainer {
public:
    static void Describe(Engine::TypeDescription<UnitJoinSfxCue>& type);

    void PlaySfxForUnit(CrowdUnit& unit);

private:
    std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue> catCue;
    std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue> corgiCue;
    std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue> crabCue;
    std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue> dolphinCue;
    std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue> pigeonCue;
    std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue> wheelCue;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::UnitJoinSfxCue, "Game.Gameplay.UnitJoinSfxCue")
