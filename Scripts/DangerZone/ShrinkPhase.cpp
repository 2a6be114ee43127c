/*
 * Maps the three phase values to the field names used when a controller's "phases" list is loaded.
 */
#include "Scripts/DangerZone/ShrinkPhase.h"

#include "engine/assets/TypeDescription.h"

namespace Game::DangerZone {

void ShrinkPhase::Describe(Engine::TypeDescription<ShrinkPhase>& type) {
    type.Field("time", &ShrinkPhase::time)
        .Field("duration", &ShrinkPhase::duration)
        .Field("endRadius", &ShrinkPhase::endRadius);
}

} // namespace Game::DangerZone
