/*
 * Maps a joining unit's numeric type to one of six cue fields and passes that cue to the
 * container's Handle.
 */
#include "Art/SFX/Scripts/UnitJoinSfxCue.h"

#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/assets/TypeDescription.h"

#include <iterator>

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
    // The base kinds in their enumeration order; the skin variants that follow them have no cue.
    const std::shared_ptr<Kelmora::AudioModule::Cue::SfxCue>* const byKind[] = {&catCue,     &corgiCue,  &crabCue,
                                                                               &dolphinCue, &pigeonCue, &wheelCue};
    // Type value 0 picks catCue and 5 picks wheelCue; 6 and above fail the bound check, and a
    // negative value would convert to a huge std::size_t and fail it too.
    const auto kind = static_cast<std::size_t>(unit.Type());
    if (kind < std::size(byKind))
        Handle(*byKind[kind]);
}

} // namespace Game::Gameplay
