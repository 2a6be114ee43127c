/*
 * Adds two types to the TypeRegistry, which must happen before anything looks them up there.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/LayerDefinition.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {

void RegisterAssetTypes() {
    TypeRegistry::Register<ProjectSettings, LayerDefinition>();
}

} // namespace Engine
