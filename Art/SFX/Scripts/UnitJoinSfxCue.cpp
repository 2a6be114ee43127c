#include "Art/SFX/Scripts/UnitJoinSfxCue.h"

#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/assets/TypeDescription.h"

namespace Game::Gameplay {

void UnitJoinSfxCue::Describe(Engine::TypeDescription<UnitJoinSfxCue>& type) {
    type.Base<Kelmora::AudioModule::Components::BaseAudioCueContainer>()
        .Field("catCue", &UnitJoinSfxCue::catCue)
        .Field("corgiCue", &UnitJoinSfxCue::corgiCue)
        .Field("crabCue", &UnitJoinSfxCue::crabCue)
        .Field("dolphinCue", &UnitJoinSfxCue::dolphinCue)
        .Field("pigeonCue", &UnitJoinSfxCue::pigeonCue)
        .Field("wheelCue", &UnitJoinSfxCue::wheelCue);
}

void UnitJoinSfxCue::PlaySfxForUnit(CrowdUnit& unit) {
    switch (unit.Type()) {
    case UnitType::Cat:
        Handle(catCue);
        break;
    case UnitType::Corgi:
        Handle(corgiCue);
        break;
    case UnitType::Crab:
        Handle(crabCue);
        break;
    case UnitType::Dolphin:
        Handle(dolphinCue);
        break;
    case UnitType::Pigeon:
        Handle(pigeonCue);
        break;
    case UnitType::Wheel:
        Handle(wheelCue);
        break;
    default:
        break;
    }
}

} // namespace Game::Gameplay
