#pragma once

#include "Scripts/Gameplay/UnitType.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Mesh.h"

#include <memory>

namespace Game::Gameplay {

// The mesh a unit of one kind takes when it joins a crowd. Fields "unitType" and "mesh".
struct UnitSkinData {
    UnitType unitType = UnitType::Cat;
    std::shared_ptr<Engine::Mesh> mesh;

    static void Describe(Engine::TypeDescription<UnitSkinData>& type);
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::UnitSkinData, "Game.Gameplay.UnitSkinData")
