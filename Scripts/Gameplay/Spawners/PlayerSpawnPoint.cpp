/*
 * Moves an existing player leader to a randomly drawn point. The work is done in Awake, so the
 * leader has its place before the Start calls in which the bot spawner makes its bots. Only the
 * position is taken over: the leader is not parented to the point.
 */
#include "Scripts/Gameplay/Spawners/PlayerSpawnPoint.h"

#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/Spawners/SpawnPointList.h"

#include "packages/common/Runtime/Extensions/LinqExtensions.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Game::Gameplay {

using Kelmora::Common::Extensions::LinqExtensions;

void PlayerSpawnPoint::Describe(Engine::TypeDescription<PlayerSpawnPoint>& type) {
    type.Field("spawnPoints", &PlayerSpawnPoint::spawnPoints).Field("player", &PlayerSpawnPoint::player);
}

void PlayerSpawnPoint::SetPlayer(CrowdLeaderPlayer* value) {
    player = value;
}

void PlayerSpawnPoint::SetupSpawnPoints() {
    spawnPoints = SpawnPointList::ChildrenOf(transform());
}

void PlayerSpawnPoint::Awake() {
    // The leader is checked before the draw, so a missing player does not use up a pick from the
    // shared random sequence.
    CrowdLeaderPlayer* leader = player.Get();
    if (leader == nullptr)
        throw Engine::InvalidOperationException("The player spawn point '" + gameObject().name() +
                                                "' has no player leader.");
    // An empty list still draws once and then throws, as every caller of the shared pick sees it.
    Engine::Transform* point = LinqExtensions::TakeRandom(spawnPoints).Get();
    if (point == nullptr)
        throw Engine::InvalidOperationException("The player spawn point '" + gameObject().name() +
                                                "' picked a spawn point that no longer exists.");
    // World position and rotation are copied once. Moving the point afterwards does not move the
    // leader, and the leader's own parent and scale stay as they were.
    leader->transform().SetPositionAndRotation(point->position(), point->rotation());
}

} // namespace Game::Gameplay
