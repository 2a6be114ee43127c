#include "Scripts/Gameplay/UI/LeaderUI.h"

#include "Scripts/Gameplay/CrowdLeader.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"

namespace Game::Gameplay::UI {

void LeaderUI::Describe(Engine::TypeDescription<LeaderUI>&) {}

void LeaderUI::SetLeader(CrowdLeader& leader) {
    crowdLeader = &leader;
}

CrowdLeader* LeaderUI::Leader() const {
    return crowdLeader.Get();
}

void LeaderUI::SetActive(bool active) {
    if (gameObject().activeSelf() != active)
        gameObject().SetActive(active);
}

} // namespace Game::Gameplay::UI
