#pragma once

#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "Scripts/Gameplay/GameplaySettings.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace Game::Gameplay {
class CrowdLeader;
}

namespace Game::Gameplay::Boosters {

// A pickup with a trigger collider that gives the first crowd running into it a boost.
//
// On entering a trigger contact with a collider tagged "Unit": a crowd member boosts its crowd's leader,
// a leader boosts itself, anything else (a free unit) takes nothing; after a boost OnUsed is raised with
// this pickup. The pickup does not remove itself: its spawner destroys it and places another. Two units
// entering in one physics step both take the boost, since the object goes only at the end of the frame.
//
// Pickups made at run time come from Booster::Factory (a template instantiated through the container,
// injected before its Awake).
class Booster : public Engine::MonoBehaviour, public Engine::DI::Injectable<Booster> {
public:
    class Factory : public Engine::DI::PlaceholderFactory<Booster*, std::shared_ptr<Engine::ObjectTemplate>> {
    };
    using PrefabFactory = ComponentPrefabFactory<Booster>;

    ~Booster() override;

    static void Describe(Engine::TypeDescription<Booster>& type);

    void Construct(std::shared_ptr<GameplaySettings> gameplaySettings);

    // What the pickup gives the crowd of `leader`.
    virtual void Boost(CrowdLeader& leader) = 0;

    Engine::Event<Booster&>& OnUsed() { return onUsed; }
    const std::shared_ptr<GameplaySettings>& Settings() const { return gameplaySettings; }

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    Booster() = default;

    std::shared_ptr<GameplaySettings> gameplaySettings;

private:
    Engine::Event<Booster&> onUsed;
};

} // namespace Game::Gameplay::Boosters

ENGINE_TYPE_NAME(Game::Gameplay::Boosters::Booster, "Game.Gameplay.Boosters.Booster")
