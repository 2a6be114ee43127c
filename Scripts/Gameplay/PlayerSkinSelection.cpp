/*
 * Turns the remembered skin index into a skin record afresh at each request, so an unusable index
 * is met at lookup and not when it is set. The skin's name goes through the same lookup.
 */
#include "Scripts/Gameplay/PlayerSkinSelection.h"

#include "engine/core/Exceptions.h"

namespace Game::Gameplay {

PlayerSkinSelection::PlayerSkinSelection(std::shared_ptr<GameplaySettings> gameplaySettings)
    : gameplaySettings(std::move(gameplaySettings)) {
    if (!this->gameplaySettings)
        throw Engine::ArgumentNullException("gameplaySettings");
}

const PlayerSkinData& PlayerSkinSelection::SelectedSkin() const {
    const std::vector<PlayerSkinData>& skins = gameplaySettings->PlayerSkins();
    if (skins.empty())
        throw Engine::ArgumentOutOfRangeException(
            "index", "The gameplay settings hold no player skin; at least one is needed.");
    // The sign is tested before the cast, because -1 cast to an unsigned size becomes a huge
    // number. With three skins, index 2 gives entry 2, while -1 and 3 both give entry 0.
    const bool inRange = selectedSkinIndex >= 0 && static_cast<std::size_t>(selectedSkinIndex) < skins.size();
    return skins[inRange ? static_cast<std::size_t>(selectedSkinIndex) : 0];
}

std::string PlayerSkinSelection::SkinId() const {
    const PlayerSkinData& skin = SelectedSkin();
    if (!skin.skin)
        throw Engine::InvalidOperationException("The selected player skin has no skin template.");
    return skin.skin->name();
}

} // namespace Game::Gameplay
