/*
 * Behaviour graph node that looks up which crowd the target object belongs to and writes that
 * crowd's object to a graph variable.
 */
#include "Scripts/Gameplay/BotBehavior/NoteCrowdAction.h"

#include "Scripts/Gameplay/BotBehavior/CrowdMembership.h"
#include "Scripts/Gameplay/CrowdLeader.h"

void NoteCrowdAction::Describe(Engine::NodeDescription<NoteCrowdAction>& node) {
    node.Name("Note Crowd")
        .Id("3f8ca4a29c8031bbbffb13e7bf954f5a")
        .Category("Action")
        .Story("[Target] belongs to [Crowd]")
        .Field("Target", &NoteCrowdAction::Target)
        .Field("Crowd", &NoteCrowdAction::Crowd);
}

Engine::Node::Status NoteCrowdAction::OnUpdate() {
    Engine::GameObject* target = Target.Value().Get();
    Game::Gameplay::CrowdLeader* crowd =
        target != nullptr ? Game::Gameplay::BotBehavior::CrowdOf(*target) : nullptr;
    // Written on every path, so a missing target or a free unit clears the crowd noted by an
    // earlier run.
    Crowd.SetValue(Engine::Ref<Engine::GameObject>(crowd != nullptr ? &crowd->gameObject() : nullptr));
    return target != nullptr ? Status::Success : Status::Failure;
}
