#pragma once

#include "Scripts/Gameplay/CrowdLeaderBot.h"

#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/Condition.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// "Chase Target Holds": whether the bot Self can still take Target, the unit or leader it chases. True
// while all of these hold:
//   - Target still exists (a unit an obstacle or the zone took counts as gone at once);
//   - Target is in the crowd noted in Crowd when the chase began ("Note Crowd"; Crowd none or left out:
//     Target must still be free), and that crowd is not the bot's own;
//   - the bot could take it: a free unit is not big or weighs less than the bot's Level; a crowd's Level
//     is below the bot's;
//   - the bot and Target both stand inside the danger zone (the zone of the bot's ZoneUnit; without one
//     everything counts as inside).
// "Invert" asks for the opposite: the chase is over. A graph puts it before the chase's navigation in a
// "ReactiveSequence", so that the chase ends within the check interval once its target joined the bot,
// went to another crowd, was destroyed or left the zone, or once the bot itself is outside the zone.
//
// The "Self" field must be bound to a variable (the graph is refused otherwise; "Self" for the bot's own
// leader); a variable without a CrowdLeaderBot makes the condition false, with one error logged.
class ChaseTargetCondition final : public Engine::Condition {
public:
    static void Describe(Engine::NodeDescription<ChaseTargetCondition>& node);

    void Validate() const override;
    bool IsTrue() const override;

    Engine::BlackboardField<Engine::Ref<Game::Gameplay::CrowdLeaderBot>> Self;
    Engine::BlackboardField<Engine::Ref<Engine::GameObject>> Target;
    Engine::BlackboardField<Engine::Ref<Engine::GameObject>> Crowd;

private:
    bool CanTake(const Game::Gameplay::CrowdLeaderBot& bot, const Engine::GameObject& target) const;

    mutable bool missingSensorReported = false;
};

ENGINE_TYPE_NAME(ChaseTargetCondition, "ChaseTargetCondition")
