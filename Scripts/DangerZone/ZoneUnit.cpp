/*
 * Runs a countdown for one object against the zone's circle, with isOutsideZone and
 * timeOutsideZone as its state and the renderer's material as its display. Once a zone is present,
 * Update takes one of four paths: exempt leader, inside, first frame outside, or counting.
 * Initialize has to run before any tint can show, since it supplies both the material and the
 * colour that ResetUnitState writes back. DestroyUnit ends the countdown and detaches the object
 * from its crowd before destroying it.
 */
#include "Scripts/DangerZone/ZoneUnit.h"

#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/UnitTrigger.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/rendering/Shader.h"

namespace Game::DangerZone {

void ZoneUnit::Describe(Engine::TypeDescription<ZoneUnit>& type) {
    type.Field("warningColor", &ZoneUnit::warningColor).Field("pulseSpeed", &ZoneUnit::pulseSpeed);
}

int ZoneUnit::TintColorProperty() {
    static const int id = Engine::Shader::PropertyToID("_TintColor");
    return id;
}

void ZoneUnit::Construct(DangerZoneController* zone) {
    dangerZone = zone;
}

void ZoneUnit::Awake() {
    leader = GetComponent<Gameplay::CrowdLeader>();
}

// Looks the leader up again, so a CrowdLeader added after Awake still counts for the exemption in
// Update.
void ZoneUnit::Initialize() {
    leader = GetComponent<Gameplay::CrowdLeader>();
    Engine::Renderer* found = GetComponentInChildren<Engine::Renderer>();
    unitRenderer = found;
    material = found != nullptr ? found->material() : nullptr;
    // The white fallback never reaches a material without the property, because SetTint makes the
    // same check before writing.
    originalColor = material && material->HasProperty(TintColorProperty())
                        ? material->GetColor(TintColorProperty())
                        : Engine::Color::White();
}

void ZoneUnit::ResetUnitState() {
    SetTint(originalColor);
    isOutsideZone = false;
    timeOutsideZone = 0.0f;
}

void ZoneUnit::Update() {
    const DangerZoneController* zone = dangerZone.Get();
    if (zone == nullptr)
        return;
    if (const Gameplay::CrowdLeader* crowd = leader.Get(); crowd != nullptr && crowd->UnitCount() > 0) {
        ResetUnitState();
        return;
    }

    const float radius = zone->CurrentRadius();
    // Squared lengths avoid a square root. With a radius of 10, a unit at (6, 0, 9) gives 117 >
    // 100 and is outside; one exactly on the edge counts as inside.
    const bool outside = transform().position().SqrMagnitude() > radius * radius;
    if (!outside) {
        if (isOutsideZone)
            ResetUnitState();
        return;
    }
    if (!isOutsideZone) {
        // The first frame outside only starts the count.
        timeOutsideZone = 0.0f;
        isOutsideZone = true;
        return;
    }

    timeOutsideZone += Engine::Time::deltaTime();
    // At pulseSpeed 0.5 the pulse is 0.5 at 1 s, 1 at 2 s, 0.5 again at 3 s and 0 at 4 s. It
    // follows engine time, not timeOutsideZone, so units with equal speeds pulse in step.
    const float pulse = Engine::Mathf::Clamp01(
        Engine::Mathf::PingPong(static_cast<float>(Engine::Time::time()) * pulseSpeed, 1.0f));
    SetTint(originalColor + (warningColor - originalColor) * pulse);
    if (timeOutsideZone >= zone->UnitDestructionDelay())
        DestroyUnit();
}

void ZoneUnit::SetTint(const Engine::Color& color) {
    if (material && material->HasProperty(TintColorProperty()))
        material->SetColor(TintColorProperty(), color);
}

void ZoneUnit::DestroyUnit() {
    const Gameplay::UnitTrigger* trigger = GetComponentInChildren<Gameplay::UnitTrigger>();
    Gameplay::CrowdUnit* unit = GetComponent<Gameplay::CrowdUnit>();
    if (trigger != nullptr && unit != nullptr) {
        // The crowd must let go of the unit here, because Destroy at the end of this method does
        // not remove it from the leader's list itself.
        if (Gameplay::CrowdLeader* owner = trigger->Leader())
            owner->RemoveUnit(*unit, true);
        unit->SetEnabled(false);
    }
    // A leader without members, or a demoted leader serving as a unit.
    if (Gameplay::CrowdLeader* self = GetComponent<Gameplay::CrowdLeader>())
        self->Defeat();
    Engine::Object::Destroy(&gameObject());
}

} // namespace Game::DangerZone
