#pragma once

#include "Scripts/Gameplay/UnitSkinData.h"
#include "Scripts/Gameplay/UnitType.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <vector>

namespace Game::Gameplay {

// One player skin: the kind the player's leader counts as, the template of the leader's look and the
// meshes units take when they join the player's crowd. Fields "type", "skin" and "unitSkins".
struct PlayerSkinData {
    UnitType type = UnitType::Cat;
    std::shared_ptr<Engine::ObjectTemplate> skin;
    std::vector<UnitSkinData> unitSkins;

    static void Describe(Engine::TypeDescription<PlayerSkinData>& type);
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::PlayerSkinData, "Game.Gameplay.PlayerSkinData")
