#pragma once

namespace Engine {

// Registers the asset layer's own types (ProjectSettings, LayerDefinition) with the TypeRegistry.
void RegisterAssetTypes();

} // namespace Engine
