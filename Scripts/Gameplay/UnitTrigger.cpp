/*
 * Settles contacts between crowds, free units and obstacles. Enter and stay callbacks both lead to
 * CheckContact, which acts for the crowd that Leader() finds and compares Levels: units move to
 * the stronger crowd, and a leader at Level 1 can be demoted into the other one. Such moves go
 * through TransferUnit or DemoteInto, which start a cooldown on the moved unit's trigger so that
 * the next contact does not pass it on at once.
 */
#include "Scripts/Gameplay/UnitTrigger.h"

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/Obstacles/CatCarrier.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game::Gameplay {

namespace {

const std::string UnitTag = "Unit";
const std::string ObstacleTag = "Obstacle";

UnitTrigger* TriggerOf(const Engine::GameObject& object) {
    return object.GetComponentInChildren<UnitTrigger>();
}

bool CoolingDown(const UnitTrigger* trigger) {
    return trigger != nullptr && trigger->DelayRemain() > 0.0f;
}

} // namespace

void UnitTrigger::Describe(Engine::TypeDescription<UnitTrigger>& type) {
    type.Field("triggerDelay", &UnitTrigger::triggerDelay);
}

void UnitTrigger::Awake() {
    triggerCollider = GetComponent<Engine::Collider>();
    selfUnit = GetComponentInParent<CrowdUnit>();
    selfLeader = GetComponentInParent<CrowdLeader>();
}

CrowdLeader* UnitTrigger::Leader() const {
    if (CrowdLeader* leader = selfLeader.Get())
        return leader;
    // Looked up on every call rather than cached, because the unit's crowd changes with transfers;
    // a free unit gives null, and its trigger then starts nothing.
    if (CrowdUnit* unit = selfUnit.Get())
        return unit->Leader();
    return nullptr;
}

bool UnitTrigger::IsLeader() const {
    return selfLeader.Get() != nullptr;
}

void UnitTrigger::SetActive(bool active) {
    if (Engine::Collider* collider = triggerCollider.Get())
        collider->SetEnabled(active);
}

void UnitTrigger::StartCooldown(float delay) {
    SetActive(false);
    delayRemain = delay;
}

// The collider comes back on the frame that takes the remainder from above zero to zero or below:
// 0.5 s with 0.2 s frames ends on the third.
void UnitTrigger::Update() {
    if (delayRemain <= 0.0f)
        return;
    delayRemain -= Engine::Time::deltaTime();
    if (delayRemain <= 0.0f)
        SetActive(true);
}

void UnitTrigger::OnTriggerEnter(Engine::Collider& other) {
    CheckContact(other);
}

void UnitTrigger::OnTriggerStay(Engine::Collider& other) {
    CheckContact(other);
}

void UnitTrigger::CheckContact(Engine::Collider& other) {
    if (delayRemain > 0.0f)
        return;
    CrowdLeader* leader = Leader();
    if (leader == nullptr)
        return;

    if (other.CompareTag(UnitTag)) {
        CrowdUnit* unit = other.GetComponent<CrowdUnit>();
        if (unit == nullptr) {
            CheckLeaderContact(other, *leader);
            return;
        }
        if (!unit->enabled())
            return;
        CrowdLeader* owner = unit->Leader();
        if (owner == nullptr) {
            // A big unit needs a Level strictly above its weight: weight 5 is refused at Level 5
            // and joins at Level 6.
            if (unit->IsBig() && leader->Level() <= unit->Weight())
                return;
            leader->AddUnit(*unit);
            unit->StartMovement();
            return;
        }
        if (owner == leader || CoolingDown(TriggerOf(unit->gameObject())))
            return;
        // Equal Levels change nothing. At Level 4 against 7, a unit's trigger hands over its own
        // unit, while a leader's trigger gives way only at Level 1.
        if (owner->Level() < leader->Level()) {
            TransferUnit(*unit, *owner, *leader);
        } else if (leader->Level() < owner->Level()) {
            if (IsLeader()) {
                if (leader->Level() == 1)
                    DemoteInto(*leader, *owner);
            } else if (CrowdUnit* self = selfUnit.Get()) {
                TransferUnit(*self, *leader, *owner);
            }
        }
        return;
    }

    if (other.CompareTag(ObstacleTag) && !IsLeader()) {
        CrowdUnit* self = selfUnit.Get();
        if (self == nullptr)
            return;
        leader->RemoveUnit(*self, false);
        // Disabled before Destroy so that the `enabled` check above skips this unit for as long as
        // its object still exists.
        self->SetEnabled(false);
        Engine::Object::Destroy(&self->gameObject());
        if (auto* carrier = other.GetComponent<Obstacles::CatCarrier>())
            carrier->PlayCatch();
    }
}

void UnitTrigger::CheckLeaderContact(Engine::Collider& other, CrowdLeader& leader) {
    CrowdLeader* opponent = other.GetComponent<CrowdLeader>();
    if (opponent == nullptr || !opponent->enabled() || CoolingDown(TriggerOf(other.gameObject())))
        return;
    // Between two leaders, one must be at Level 1 and the other higher: 3 against 1 demotes the
    // second, while 3 against 2 or 1 against 1 does nothing.
    if (IsLeader()) {
        if (opponent->Level() == 1 && leader.Level() > 1)
            DemoteInto(*opponent, leader);
        else if (opponent->Level() >= 2 && leader.Level() == 1)
            DemoteInto(leader, *opponent);
        return;
    }
    if (leader.Level() < opponent->Level()) {
        if (CrowdUnit* self = selfUnit.Get())
            TransferUnit(*self, leader, *opponent);
    } else if (opponent->Level() == 1 && leader.Level() >= 2) {
        DemoteInto(*opponent, leader);
    }
}

void UnitTrigger::TransferUnit(CrowdUnit& unit, CrowdLeader& from, CrowdLeader& to) {
    // Removed first, so that the unit is not handed to the new crowd while the old one still lists
    // it.
    from.RemoveUnit(unit, true);
    to.AddUnit(unit);
    if (UnitTrigger* trigger = TriggerOf(unit.gameObject()))
        trigger->StartCooldown(triggerDelay);
}

void UnitTrigger::DemoteInto(CrowdLeader& loser, CrowdLeader& winner) {
    CrowdUnit* unit = loser.Demote();
    winner.AddUnit(*unit);
    if (UnitTrigger* trigger = TriggerOf(unit->gameObject())) {
        // Awake cached this trigger as a leader's; without the switch, Leader() would go on
        // returning the loser instead of the winner the unit now follows.
        trigger->selfUnit = unit;
        trigger->selfLeader = nullptr;
        trigger->StartCooldown(triggerDelay);
    }
}

} // namespace Game::Gameplay
