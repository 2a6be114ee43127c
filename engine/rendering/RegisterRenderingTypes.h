#pragma once

namespace Engine {

// Registers the rendering types that asset files name (MeshRenderer, SkinnedMeshRenderer, Material,
// Mesh, Sprite) with the type registry. Call before such files load; calling twice is harmless.
void RegisterRenderingTypes();

} // namespace Engine
