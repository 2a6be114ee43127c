/*
 * Collects the direct children of a transform, without descending to grandchildren; a root without
 * children gives an empty list.
 */
#include "Scripts/Gameplay/Spawners/SpawnPointList.h"

namespace Game::Gameplay {

std::vector<Engine::Ref<Engine::Transform>> SpawnPointList::ChildrenOf(const Engine::Transform& root) {
    std::vector<Engine::Ref<Engine::Transform>> points;
    points.reserve(static_cast<std::size_t>(root.childCount()));
    for (int i = 0; i < root.childCount(); ++i)
        points.emplace_back(root.GetChild(i));
    return points;
}

} // namespace Game::Gameplay
