/*
 * Registers the booster classes and the boost button in a single call; the abstract Booster is
 * listed as well, since SpeedBooster's Describe names it as its base.
 */
#include "Scripts/Gameplay/Boosters/RegisterBoosterTypes.h"

#include "Scripts/Gameplay/Boosters/Booster.h"
#include "Scripts/Gameplay/Boosters/BoosterSpawner.h"
#include "Scripts/Gameplay/Boosters/InfiniteYRotator.h"
#include "Scripts/Gameplay/Boosters/SpeedBoostButton.h"
#include "Scripts/Gameplay/Boosters/SpeedBooster.h"

#include "engine/assets/TypeRegistry.h"

namespace Game::Gameplay::Boosters {

void RegisterBoosterTypes() {
    Engine::TypeRegistry::Register<Booster, SpeedBooster, BoosterSpawner, InfiniteYRotator,
                                   UI::SpeedBoostButton>();
}

} // namespace Game::Gameplay::Boosters
