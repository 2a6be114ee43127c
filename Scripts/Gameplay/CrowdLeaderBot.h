#pragma once

#include "Scripts/Animations/AnimatorStateChanger.h"
#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/UnitSkinData.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/navigation/NavMeshAgent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Gameplay {

class CrowdLeaderPlayer;

// A computer-driven leader, created per bot by the bot spawner. At start it makes its own crowd of
// `count` units from `unitPrefab` (through the unit factory, under `unitRoot`, scattered within
// `radius` behind it, still marked neutral), starts its run animation and follows the player's Level.
// Its behaviour-graph agent steers it through its navigation agent and reads the crowd speed from the
// graph variable "Speed".
//
// Outline: while the bot's Level exceeds the player's, the bot's skin and its members' skins (with all
// their descendants) are on the settings' dangerOutlineMask layer, otherwise on defaultOutlineMask; it is
// updated whenever either Level changes. A mask must select exactly one layer; one selecting none is
// logged as an error and the layers stay as they are. Demoted, the bot stops both agents and no longer
// follows the player.
//
// Fields in asset files: those of CrowdLeader and "unitRoot" (none: the units are scene roots),
// "unitPrefab", "animator" (an AnimatorStateChanger), "agent", "navMeshAgent", "count" (default 10),
// "radius" (default 3) and "unitSkins".
class CrowdLeaderBot : public CrowdLeader {
public:
    class Factory
        : public Engine::DI::PlaceholderFactory<CrowdLeaderBot*, std::shared_ptr<Engine::ObjectTemplate>> {};
    using PrefabFactory = ComponentPrefabFactory<CrowdLeaderBot>;

    static void Describe(Engine::TypeDescription<CrowdLeaderBot>& type);

    void Construct(std::shared_ptr<CrowdUnit::Factory> factory, CrowdLeaderPlayer* player);

    const std::vector<UnitSkinData>& UnitSkins() const override { return unitSkins; }
    void SetUnitSkins(std::vector<UnitSkinData> value) { unitSkins = std::move(value); }

    // The layer index a mask selects: its highest set bit, or -1 when it selects none.
    static int OutlineLayer(Engine::LayerMask mask);
    // The default outline while the player's Level is at least this bot's, the danger outline otherwise.
    void UpdateOutline();
    // Puts the skins of the leader and of every member on the default or the danger outline layer.
    void SetOutline(bool isDefault);
    // Sets `layer` on `target` and on all its descendants.
    static void SetLayerRecursively(Engine::GameObject& target, int layer);

    // Also stops both agents and the following of the player's Level.
    CrowdUnit* Demote() override;

    Engine::BehaviorGraphAgent* Agent() const { return agent.Get(); }
    Engine::NavMeshAgent* NavigationAgent() const { return navMeshAgent.Get(); }
    std::int32_t StartingUnitCount() const { return count; }
    void SetStartingUnits(std::shared_ptr<Engine::ObjectTemplate> prefab, std::int32_t unitCount,
                          float spread);
    float Radius() const { return radius; }

    void OnDestroy() override;

protected:
    // The crowd leader's Construct, then this one's.
    void InjectMembers(Engine::DI::DiContainer& container, Engine::DI::ExtraArguments* arguments) override;
    void InitializeInternal() override;
    void UpdateLevel() override;
    void UpdateSpeed() override;

private:
    void SpawnStartingUnits();

    Engine::Ref<Engine::Transform> unitRoot;
    std::shared_ptr<Engine::ObjectTemplate> unitPrefab;
    Engine::Ref<Animations::AnimatorStateChanger> animator;
    Engine::Ref<Engine::BehaviorGraphAgent> agent;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    std::int32_t count = 10;
    float radius = 3.0f;
    std::vector<UnitSkinData> unitSkins;
    std::shared_ptr<CrowdUnit::Factory> factory;
    Engine::Ref<CrowdLeaderPlayer> player;
    Engine::EventSubscription playerLevelChanged;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::CrowdLeaderBot, "Game.Gameplay.CrowdLeaderBot")
