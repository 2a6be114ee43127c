#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"

namespace Game::Gameplay {

class CrowdLeader;
class CrowdUnit;

// The trigger collider of a unit or a leader, whose contacts decide who joins whom. Contacts are decided
// from the crowd's side: the trigger of a free unit never acts.
//
// On entering a contact and on every physics step it lasts, with L this trigger's leader:
//   - a free unit ("Unit" tag, no leader) joins L, unless it is big and L's Level does not exceed its
//     weight;
//   - a member of another crowd passes to the crowd of higher Level; the unit that changed crowd gets a
//     cool-down of `triggerDelay` seconds with its trigger off, so it is not passed straight back; a
//     leader alone (Level 1) that meets a stronger crowd is demoted into a unit of it; equal Levels
//     exchange nothing;
//   - an obstacle ("Obstacle" tag) destroys this trigger's unit if it is a member (never a leader).
// Field "triggerDelay" (default 0.5). The collider on the same object is the trigger; the unit and the
// leader are found on the object or its parents when it awakes.
class UnitTrigger : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<UnitTrigger>& type);

    // The leader's own component when this is a leader's trigger, else the unit's leader; null for a
    // free unit or a trigger without either.
    CrowdLeader* Leader() const;
    bool IsLeader() const;
    // Enables or disables the trigger collider.
    void SetActive(bool active);

    float DelayRemain() const { return delayRemain; }
    float TriggerDelay() const { return triggerDelay; }
    CrowdUnit* SelfUnit() const { return selfUnit.Get(); }
    CrowdLeader* SelfLeader() const { return selfLeader.Get(); }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

private:
    void CheckContact(Engine::Collider& other);
    void CheckLeaderContact(Engine::Collider& other, CrowdLeader& leader);
    // The unit passes from `from` to `to`, and its trigger (if any) starts this trigger's cool-down.
    void TransferUnit(CrowdUnit& unit, CrowdLeader& from, CrowdLeader& to);
    void DemoteInto(CrowdLeader& loser, CrowdLeader& winner);
    void StartCooldown(float delay);

    float triggerDelay = 0.5f;
    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<CrowdUnit> selfUnit;
    Engine::Ref<CrowdLeader> selfLeader;
    float delayRemain = 0.0f;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::UnitTrigger, "Game.Gameplay.UnitTrigger")
