/*
 * Judges a running chase afresh at each evaluation, so a change of crowd, level or place shows at
 * the next check. IsTrue resolves the fields to live objects, and CanTake then runs a chain of
 * refusals: existence, crowd membership, strength and finally the zone. Nothing is remembered
 * between evaluations except that a missing bot was logged.
 */
#include "Scripts/Gameplay/BotBehavior/ChaseTargetCondition.h"

#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/DangerZone/ZoneUnit.h"
#include "Scripts/Gameplay/BotBehavior/BotActionChecks.h"
#include "Scripts/Gameplay/BotBehavior/CrowdMembership.h"
#include "Scripts/Gameplay/CrowdUnit.h"

namespace {

bool IsInside(const Game::DangerZone::DangerZoneController* zone, const Engine::GameObject& object) {
    return zone == nullptr || zone->IsInRadius(object.transform());
}

} // namespace

void ChaseTargetCondition::Describe(Engine::NodeDescription<ChaseTargetCondition>& node) {
    node.Name("Chase Target Holds")
        .Id("a8122f34b42eecd3a4f21b17ea4dd74c")
        .Category("Conditions")
        .Story("[Self] can still take [Target] of [Crowd]")
        .Field("Self", &ChaseTargetCondition::Self)
        .Field("Target", &ChaseTargetCondition::Target)
        .Field("Crowd", &ChaseTargetCondition::Crowd)
        .Field("Invert", &ChaseTargetCondition::Invert);
}

void ChaseTargetCondition::Validate() const {
    Game::Gameplay::BotBehavior::RequireSensorBinding(*this, "Self", Self.IsBound());
}

bool ChaseTargetCondition::IsTrue() const {
    const Game::Gameplay::CrowdLeaderBot* bot = Self.Value().Get();
    if (bot == nullptr) {
        Game::Gameplay::BotBehavior::ReportMissingSensor(*this, "Self", "CrowdLeaderBot",
                                                         missingSensorReported);
        return false;
    }
    const Engine::GameObject* target = Target.Value().Get();
    return target != nullptr && CanTake(*bot, *target);
}

bool ChaseTargetCondition::CanTake(const Game::Gameplay::CrowdLeaderBot& bot,
                                   const Engine::GameObject& target) const {
    // Marked for destruction (an obstacle or the zone took it): gone at the end of the frame.
    if (!target.IsAlive())
        return false;
    // An object without a unit passes this test, as it may be a leader; one whose unit is disabled
    // is refused even if it belongs to a crowd.
    const Game::Gameplay::CrowdUnit* unit = target.GetComponent<Game::Gameplay::CrowdUnit>();
    if (unit != nullptr && !unit->enabled())
        return false;
    const Game::Gameplay::CrowdLeader* crowd = Game::Gameplay::BotBehavior::CrowdOf(target);
    // Crowds are compared by their leader's object, with null meaning free. A target noted as free
    // that has since joined a crowd gives a non-null object against null, and the chase ends.
    const Engine::GameObject* noted = Crowd.Value().Get();
    if (crowd == &bot || (crowd != nullptr ? &crowd->gameObject() : nullptr) != noted)
        return false;
    // Ties go against the bot. At Level 10 it may take from a crowd of Level 9 but not 10, and a
    // big free unit of weight 9 but not 10; a free unit that is not big passes at any weight. The
    // null test must come before the unit is read.
    if (crowd != nullptr ? crowd->Level() >= bot.Level()
                         : unit == nullptr || (unit->IsBig() && unit->Weight() >= bot.Level()))
        return false;
    const auto* zoneUnit = bot.GetComponent<Game::DangerZone::ZoneUnit>();
    const Game::DangerZone::DangerZoneController* zone = zoneUnit != nullptr ? zoneUnit->Zone() : nullptr;
    return IsInside(zone, bot.gameObject()) && IsInside(zone, target);
}
