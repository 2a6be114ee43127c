#pragma once

#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/PlayerSkinData.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game::Gameplay {

// The skin the player chose in the main menu, for the whole application. Kept in memory only: every
// start of the application begins with skin 0.
class PlayerSkinSelection {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<GameplaySettings>>;

    // Throws ArgumentNullException for null settings.
    explicit PlayerSkinSelection(std::shared_ptr<GameplaySettings> gameplaySettings);

    std::int32_t SelectedSkinIndex() const { return selectedSkinIndex; }
    void SetSelectedSkinIndex(std::int32_t index) { selectedSkinIndex = index; }

    // Entry SelectedSkinIndex of the player skins, or entry 0 when the index is outside the list. Throws
    // ArgumentOutOfRangeException when the settings hold no player skin at all.
    const PlayerSkinData& SelectedSkin() const;
    // The object name of the selected skin's template; throws InvalidOperationException when that skin
    // has no template.
    std::string SkinId() const;

private:
    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::int32_t selectedSkinIndex = 0;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::PlayerSkinSelection, "Game.Gameplay.PlayerSkinSelection")
