#pragma once

#include "Scripts/DangerZone/ShrinkPhase.h"

#include "engine/assets/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

#include <vector>

namespace Game::DangerZone {

// The round's clock and the shrinking circle round the world origin. One per gameplay scene.
//
// Each frame (game time, so it stands still at time scale 0) the clock advances; once the round time is
// used up OnRoundFinished is raised, exactly once, and from the next frame on the clock, the phases and
// the radius stay frozen. A phase begins when the remaining time reaches its "time" and moves the
// radius linearly from wherever it is to its "endRadius" over its "duration"; a phase that is due cuts
// the running one short. After the last phase has finished the radius never changes again. The radius
// is published as the global shader float "_Radius" at start and whenever a phase moves it.
//
// Fields "startRadius" (default 130), "roundDuration" (seconds; 0 ends the round on the first frame),
// "phases" (ShrinkPhase list, in order) and "unitDestructionDelay" (seconds outside before a unit is
// destroyed, default 3).
class DangerZoneController : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<DangerZoneController>& type);

    // The shader property id of "_Radius".
    static int ZoneRadiusProperty();

    // Squared distance of the target from the world origin (all three axes) < CurrentRadius².
    bool IsInRadius(const Engine::Transform& target) const;

    // max(roundDuration - elapsed time, 0).
    float RemainTime() const;
    float CurrentRadius() const { return currentRadius; }
    float UnitDestructionDelay() const { return unitDestructionDelay; }
    // 1 - CurrentRadius / startRadius; 0 while startRadius is 0.
    float Progress() const;
    float ElapsedTime() const { return elapsedTime; }
    // The running or last phase; -1 before the first, the phase count once past the last.
    int CurrentPhaseIndex() const { return currentPhaseIndex; }

    Engine::Event<>& OnRoundFinished() { return onRoundFinished; }

    float StartRadius() const { return startRadius; }
    float RoundDuration() const { return roundDuration; }
    const std::vector<ShrinkPhase>& Phases() const { return phases; }

    // Editor values, for zones built in code. The start radius takes effect at the zone's start.
    void SetStartRadius(float value) { startRadius = value; }
    void SetRoundDuration(float value) { roundDuration = value; }
    void SetPhases(std::vector<ShrinkPhase> value) { phases = std::move(value); }
    void SetUnitDestructionDelay(float value) { unitDestructionDelay = value; }

    void Start() override;
    void Update() override;

private:
    int PhaseCount() const { return static_cast<int>(phases.size()); }
    void StartPhase(int index);
    void AdvancePhase(float remain);
    void PublishRadius() const;

    float startRadius = 130.0f;
    float roundDuration = 0.0f;
    std::vector<ShrinkPhase> phases;
    float unitDestructionDelay = 3.0f;

    float currentRadius = 130.0f;
    float elapsedTime = 0.0f;
    int currentPhaseIndex = -1;
    float phaseStartTime = 0.0f;
    float phaseStartRadius = 0.0f;
    Engine::Event<> onRoundFinished;
};

} // namespace Game::DangerZone

ENGINE_TYPE_NAME(Game::DangerZone::DangerZoneController, "Game.DangerZone.DangerZoneController")
