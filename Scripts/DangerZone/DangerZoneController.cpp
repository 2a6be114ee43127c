/*
 * Runs the round clock and derives the zone radius from it. Update advances the time, starts the
 * next phase when it is due, and lets AdvancePhase interpolate the radius and publish it to
 * shaders. Phases are taken strictly in list order and only the next one is examined, so a phase
 * listed behind a later-starting one waits for it.
 */
#include "Scripts/DangerZone/DangerZoneController.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/rendering/Shader.h"

namespace Game::DangerZone {

void DangerZoneController::Describe(Engine::TypeDescription<DangerZoneController>& type) {
    type.Field("startRadius", &DangerZoneController::startRadius)
        .Field("roundDuration", &DangerZoneController::roundDuration)
        .Field("phases", &DangerZoneController::phases)
        .Field("unitDestructionDelay", &DangerZoneController::unitDestructionDelay);
}

int DangerZoneController::ZoneRadiusProperty() {
    static const int id = Engine::Shader::PropertyToID("_Radius");
    return id;
}

bool DangerZoneController::IsInRadius(const Engine::Transform& target) const {
    // Comparing squares avoids a root. The edge counts as outside: at radius 130, a target at (78,
    // 0, 104) gives 16900 < 16900, which is false.
    return target.position().SqrMagnitude() < currentRadius * currentRadius;
}

float DangerZoneController::RemainTime() const {
    return Engine::Mathf::Max(roundDuration - elapsedTime, 0.0f);
}

float DangerZoneController::Progress() const {
    if (startRadius == 0.0f)
        return 0.0f;
    // Not clamped: 65 of 130 gives 0.5, while a radius grown beyond the start gives a negative
    // value.
    return 1.0f - currentRadius / startRadius;
}

void DangerZoneController::Start() {
    elapsedTime = 0.0f;
    currentPhaseIndex = -1;
    currentRadius = startRadius;
    PublishRadius();
}

void DangerZoneController::Update() {
    // Past the end the zone is frozen; together with the test below the event is raised once.
    if (elapsedTime > roundDuration)
        return;
    elapsedTime += Engine::Time::deltaTime();
    const float remain = roundDuration - elapsedTime;
    // Listeners run before this frame's phase step, so they still see the previous frame's radius.
    if (remain < 0.0f)
        onRoundFinished.Invoke();

    // With a 300 s round, a phase whose time is 240 starts once 60 s have elapsed.
    const int next = currentPhaseIndex + 1;
    if (next < PhaseCount() && remain <= phases[next].time)
        StartPhase(next);
    if (currentPhaseIndex >= 0 && currentPhaseIndex < PhaseCount())
        AdvancePhase(remain);
}

void DangerZoneController::StartPhase(int index) {
    currentPhaseIndex = index;
    phaseStartTime = elapsedTime;
    phaseStartRadius = currentRadius;
}

void DangerZoneController::AdvancePhase(float remain) {
    const ShrinkPhase& phase = phases[currentPhaseIndex];
    // A phase without a positive duration ends at once, rather than dividing by zero into a NaN radius.
    const float t = phase.duration > 0.0f
                        ? Engine::Mathf::Clamp01((elapsedTime - phaseStartTime) / phase.duration)
                        : 1.0f;
    // From 130 to 80 over 10 s, 4 s in: t is 0.4 and the radius 110.
    currentRadius = phaseStartRadius + (phase.endRadius - phaseStartRadius) * t;
    PublishRadius();
    if (t < 1.0f)
        return;
    const int next = currentPhaseIndex + 1;
    if (next < PhaseCount()) {
        // Lets a phase that is already due follow in the same frame; its own movement begins with
        // the next Update.
        if (Engine::Mathf::Max(remain, 0.0f) <= phases[next].time)
            StartPhase(next);
    } else {
        // An index equal to the count fails both tests in Update, so the radius stays put.
        StartPhase(PhaseCount());
    }
}

void DangerZoneController::PublishRadius() const {
    Engine::Shader::SetGlobalFloat(ZoneRadiusProperty(), currentRadius);
}

} // namespace Game::DangerZone
