#pragma once

#include "Scripts/Gameplay/ComponentPrefabFactory.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/PlaceholderFactory.h"

#include <memory>

namespace Game::Gameplay {
class CrowdLeader;
}

namespace Game::Gameplay::UI {

// The floating label of one leader, created by the leader from its label template.
//
// So far only the part the leader uses: pointing the label at its leader and showing or hiding it. The
// label's Level and place texts, colours and screen placement come with the round's interface.
class LeaderUI : public Engine::MonoBehaviour {
public:
    class Factory
        : public Engine::DI::PlaceholderFactory<LeaderUI*, std::shared_ptr<Engine::ObjectTemplate>> {};
    using PrefabFactory = ComponentPrefabFactory<LeaderUI>;

    static void Describe(Engine::TypeDescription<LeaderUI>& type);

    void SetLeader(CrowdLeader& leader);
    CrowdLeader* Leader() const;
    // Shows or hides the label's object.
    void SetActive(bool active);

private:
    Engine::Ref<CrowdLeader> crowdLeader;
};

} // namespace Game::Gameplay::UI

ENGINE_TYPE_NAME(Game::Gameplay::UI::LeaderUI, "Game.Gameplay.UI.LeaderUI")
