#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

namespace Game::DangerZone {

// One shrinking step of the danger zone. Fields "time" (the remaining round time, in seconds, at which
// the phase begins), "duration" (seconds the shrinking takes) and "endRadius" (the radius at its end).
struct ShrinkPhase {
    float time = 0.0f;
    float duration = 0.0f;
    float endRadius = 0.0f;

    static void Describe(Engine::TypeDescription<ShrinkPhase>& type);
};

} // namespace Game::DangerZone

ENGINE_TYPE_NAME(Game::DangerZone::ShrinkPhase, "Game.DangerZone.ShrinkPhase")
