/*
 * Binds the three saved fields of a player skin to the names that asset files use for them.
 */
#include "Scripts/Gameplay/PlayerSkinData.h"

#include "engine/assets/TypeDescription.h"

namespace Game::Gameplay {

void PlayerSkinData::Describe(Engine::TypeDescription<PlayerSkinData>& type) {
    type.Field("type", &PlayerSkinData::type)
        .Field("skin", &PlayerSkinData::skin)
        .Field("unitSkins", &PlayerSkinData::unitSkins);
}

} // namespace Game::Gameplay
