#pragma once

#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"

#include "engine/assets/Fwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/physics/Collider.h"

#include <array>
#include <memory>
#include <vector>

namespace Game::Gameplay::BotBehavior {

// The bot's eyes for other crowds. GetDetectedEnemies collects the objects round the detector that
// belong to a crowd: members (a CrowdUnit with a leader) and enabled leaders found by a sphere query of
// `detectionRadius` on `layerMask`, triggers included. The bot's own leader and members are among them;
// the comparisons never pick them, since their Level is the bot's. GetWeakerEnemy and GetStrongerEnemy
// choose from the list of the last detection, so a graph detects first.
//
// Costs: a detection writes into a fixed buffer of BufferSize colliders (more are dropped) and refills
// one list kept by the component, so it allocates nothing once the list has grown to the crowd sizes
// met. The buffer is cleared after each detection: no collider pointer outlives the call.
//
// Fields in asset files: "detectionRadius", "layerMask" and "leaderBot" (the bot it serves, whose Level
// the comparisons use; without one nothing qualifies). The zone is injected; without one every object
// counts as inside.
class EnemyDetector : public Engine::MonoBehaviour, public Engine::DI::Injectable<EnemyDetector> {
public:
    static constexpr int BufferSize = 1024;

    EnemyDetector();
    ~EnemyDetector() override;

    static void Describe(Engine::TypeDescription<EnemyDetector>& type);

    void Construct(DangerZone::DangerZoneController* zone);

    // Refills and returns the detector's own list (the same object on every call).
    const std::vector<Engine::Ref<Engine::GameObject>>& GetDetectedEnemies();
    // That list object itself, for holders that follow its refills ("Detect Enemies" stores it).
    const std::shared_ptr<std::vector<Engine::Ref<Engine::GameObject>>>& EnemiesList() const {
        return enemies;
    }
    // The nearest entry (squared distance, all three axes; the first in list order on ties) inside the
    // zone that is a member of a crowd of lower Level than the bot's, or an enabled leader of lower
    // Level; null when there is none.
    Engine::GameObject* GetWeakerEnemy() const;
    // The nearest entry of a crowd of higher Level than the bot's, inside the zone or not; null when
    // there is none. Once an entry of a crowd is the best, later members of that crowd are passed over
    // even when nearer; a member of another stronger crowd, or a stronger leader's own object, can
    // still replace it when strictly nearer.
    Engine::GameObject* GetStrongerEnemy() const;

    const std::vector<Engine::Ref<Engine::GameObject>>& Enemies() const { return *enemies; }
    float DetectionRadius() const { return detectionRadius; }
    Engine::LayerMask Mask() const { return layerMask; }
    CrowdLeaderBot* LeaderBot() const { return leaderBot.Get(); }
    DangerZone::DangerZoneController* Zone() const { return dangerZoneController.Get(); }

    // Editor values, for detectors built in code.
    void SetDetectionRadius(float value) { detectionRadius = value; }
    void SetLayerMask(Engine::LayerMask value) { layerMask = value; }
    void SetLeaderBot(CrowdLeaderBot* value) { leaderBot = value; }

private:
    bool IsInsideZone(const Engine::GameObject& object) const;

    std::array<Engine::Collider*, BufferSize> bufferColliders{};
    std::shared_ptr<std::vector<Engine::Ref<Engine::GameObject>>> enemies;
    float detectionRadius = 0.0f;
    Engine::LayerMask layerMask;
    Engine::Ref<CrowdLeaderBot> leaderBot;
    Engine::Ref<DangerZone::DangerZoneController> dangerZoneController;
};

} // namespace Game::Gameplay::BotBehavior

ENGINE_TYPE_NAME(Game::Gameplay::BotBehavior::EnemyDetector, "Game.Gameplay.BotBehavior.EnemyDetector")
