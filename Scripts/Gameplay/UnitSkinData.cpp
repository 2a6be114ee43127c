/*
 * Binds the asset keys of a skin entry to its unit type and mesh.
 */
#include "Scripts/Gameplay/UnitSkinData.h"

#include "engine/assets/TypeDescription.h"

namespace Game::Gameplay {

void UnitSkinData::Describe(Engine::TypeDescription<UnitSkinData>& type) {
    type.Field("unitType", &UnitSkinData::unitType).Field("mesh", &UnitSkinData::mesh);
}

} // namespace Game::Gameplay
