/*
 * Runs a computer-driven crowd: start-up spawns the members, and later changes keep the outline
 * layer and the graph's speed variable in step with the crowd. The base class reaches this code
 * through the virtual UpdateLevel and UpdateSpeed, which let the base compute first and then pass
 * the result on. The outline depends on two Levels, so both UpdateLevel and a subscription to the
 * player's level event refresh it. That subscription's handler holds a bare `this`, so Demote and
 * OnDestroy both end it.
 */
#include "Scripts/Gameplay/CrowdLeaderBot.h"

#include "Scripts/Animations/AnimatorConstants.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Random.h"
#include "engine/di/Construction.h"

#include <bit>
#include <cstdint>
#include <string>

namespace Game::Gameplay {

void CrowdLeaderBot::Describe(Engine::TypeDescription<CrowdLeaderBot>& type) {
    type.Base<CrowdLeader>()
        .Field("unitRoot", &CrowdLeaderBot::unitRoot)
        .Field("unitPrefab", &CrowdLeaderBot::unitPrefab)
        .Field("animator", &CrowdLeaderBot::animator)
        .Field("agent", &CrowdLeaderBot::agent)
        .Field("navMeshAgent", &CrowdLeaderBot::navMeshAgent)
        .Field("count", &CrowdLeaderBot::count)
        .Field("radius", &CrowdLeaderBot::radius)
        .Field("unitSkins", &CrowdLeaderBot::unitSkins);
}

void CrowdLeaderBot::InjectMembers(Engine::DI::DiContainer& container,
                                   Engine::DI::ExtraArguments* arguments) {
    CrowdLeader::InjectMembers(container, arguments);
    Engine::DI::Construction<CrowdLeaderBot>::CallMethod(*this, container, arguments);
}

void CrowdLeaderBot::Construct(std::shared_ptr<CrowdUnit::Factory> unitFactory,
                               CrowdLeaderPlayer* leaderPlayer) {
    // The bot's own `factory`, which makes units; the base class has a private member of the same
    // name for labels.
    factory = std::move(unitFactory);
    player = leaderPlayer;
}

void CrowdLeaderBot::SetStartingUnits(std::shared_ptr<Engine::ObjectTemplate> prefab, std::int32_t unitCount,
                                      float spread) {
    unitPrefab = std::move(prefab);
    count = unitCount;
    radius = spread;
}

void CrowdLeaderBot::InitializeInternal() {
    SpawnStartingUnits();

    if (Animations::AnimatorStateChanger* changer = animator.Get()) {
        changer->SetFloat(Animations::AnimatorConstants::VelocityFloatName, 1.0f);
        changer->SetTrigger(Animations::AnimatorConstants::MoveTriggerName);
    }

    if (CrowdLeaderPlayer* target = player.Get())
        playerLevelChanged = target->OnLevelChanged().Subscribe([this] { UpdateOutline(); });
    // Whatever the Levels: the starting crowd's Level updates chose an outline already, and this one
    // holds until the next Level change of the bot or the player.
    SetOutline(true);
}

void CrowdLeaderBot::SpawnStartingUnits() {
    // Checked first, so a bot with a count of 0 or less needs neither a template nor a factory.
    if (count <= 0)
        return;
    if (!unitPrefab || !factory)
        throw Engine::InvalidOperationException(
            "The bot '" + gameObject().name() + "' cannot make its " + std::to_string(count) +
            " starting units: " + (!unitPrefab ? "it has no unit template." : "it has no unit factory."));

    for (std::int32_t i = 0; i < count; ++i) {
        const Engine::Vector3 position = transform().position();
        const Engine::Vector3 forward = transform().forward();
        const Engine::Vector3 scatter = Engine::Random::insideUnitSphere();
        CrowdUnit* unit = factory->Create(unitPrefab);
        // Parented before it is placed: with `false` the unit keeps its local values, so parenting
        // after SetPosition could shift the world position set below.
        if (Engine::Transform* root = unitRoot.Get())
            unit->transform().SetParent(root, false);
        // For a level leader the spot lies in a disc of `radius` centred `radius` behind it,
        // always at height 0. With radius 3, the leader at the origin facing +z and a scatter of
        // (0.5, 0.2, -0.5), x = 1.5 and z = -3 - 1.5 = -4.5.
        unit->transform().SetPosition(Engine::Vector3(position.x - forward.x * radius + scatter.x * radius,
                                                      0.0f,
                                                      position.z - forward.z * radius + scatter.z * radius));
        AddUnit(*unit);
    }
}

// bit_width counts bits from 1, hence the minus 1: a mask of 64 gives 7 - 1 = 6, and a mask of 12
// gives 3, its lower bit ignored. The cast is needed because bit_width takes unsigned types only.
int CrowdLeaderBot::OutlineLayer(Engine::LayerMask mask) {
    const auto bits = static_cast<std::uint32_t>(mask.Value());
    return bits == 0 ? -1 : static_cast<int>(std::bit_width(bits)) - 1;
}

void CrowdLeaderBot::UpdateOutline() {
    const CrowdLeaderPlayer* target = player.Get();
    // A tie is no danger: a bot at Level 12 shows the default outline against a player at 12 and
    // the danger one against a player at 11.
    SetOutline(target == nullptr || target->Level() >= Level());
}

void CrowdLeaderBot::SetOutline(bool isDefault) {
    if (!settings)
        return;
    const Engine::LayerMask mask = isDefault ? settings->DefaultOutlineMask() : settings->DangerOutlineMask();
    const int layer = OutlineLayer(mask);
    if (layer < 0) {
        Engine::Debug::LogError(std::string("The gameplay settings' ") +
                                    (isDefault ? "defaultOutlineMask" : "dangerOutlineMask") +
                                    " selects no layer, so the bot '" + gameObject().name() +
                                    "' keeps its outline; an outline mask must select exactly one layer.",
                                this);
        return;
    }
    if (Engine::GameObject* own = skin.Get())
        SetLayerRecursively(*own, layer);
    // Goes through all members every time, even when the choice has not changed, so a unit new to
    // the list gets the current layer too.
    for (const Engine::Ref<CrowdUnit>& member : units)
        if (const CrowdUnit* unit = member.Get())
            if (Engine::GameObject* memberSkin = unit->Skin())
                SetLayerRecursively(*memberSkin, layer);
}

void CrowdLeaderBot::SetLayerRecursively(Engine::GameObject& target, int layer) {
    target.SetLayer(layer);
    const Engine::Transform& node = target.transform();
    for (int i = 0; i < node.childCount(); ++i)
        SetLayerRecursively(node.GetChild(i)->gameObject(), layer);
}

void CrowdLeaderBot::UpdateLevel() {
    CrowdLeader::UpdateLevel();
    UpdateOutline();
}

void CrowdLeaderBot::UpdateSpeed() {
    CrowdLeader::UpdateSpeed();
    if (Engine::BehaviorGraphAgent* graph = agent.Get())
        graph->SetVariableValue("Speed", currentSpeed);
}

CrowdUnit* CrowdLeaderBot::Demote() {
    CrowdUnit* unit = CrowdLeader::Demote();
    if (Engine::BehaviorGraphAgent* graph = agent.Get())
        graph->SetEnabled(false);
    if (Engine::NavMeshAgent* navigation = navMeshAgent.Get())
        navigation->SetEnabled(false);
    // Without this, a later Level change of the player would still change the layer of the demoted
    // leader's skin.
    playerLevelChanged.Dispose();
    return unit;
}

void CrowdLeaderBot::OnDestroy() {
    playerLevelChanged.Dispose();
    CrowdLeader::OnDestroy();
}

} // namespace Game::Gameplay
