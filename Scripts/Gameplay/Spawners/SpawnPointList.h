#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Gameplay {

// The spawners' editor helper: the children of `root`, in child order.
class SpawnPointList {
public:
    SpawnPointList() = delete;

    static std::vector<Engine::Ref<Engine::Transform>> ChildrenOf(const Engine::Transform& root);
};

} // namespace Game::Gameplay
