#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Gameplay {
class CrowdLeader;
}

namespace Game::Gameplay::BotBehavior {

// The crowd an object stands for: a member's leader, else an enabled leader on the object itself; null
// for a free unit, a disabled (demoted) leader that no crowd has taken, and anything else.
CrowdLeader* CrowdOf(const Engine::GameObject& object);

} // namespace Game::Gameplay::BotBehavior
