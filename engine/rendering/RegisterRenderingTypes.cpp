/*
 * Registers the concrete rendering types, including SortingGroup and Texture2D, in one call.
 * Renderer is not listed because it has a protected constructor and serves only as a base that the
 * renderer types describe.
 */
#include "engine/rendering/RegisterRenderingTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/SortingGroup.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"

namespace Engine {

void RegisterRenderingTypes() {
    TypeRegistry::Register<MeshRenderer, SkinnedMeshRenderer, ParticleSystemRenderer, SortingGroup, Material, Mesh,
                           Sprite>();
    TypeRegistry::Register<Texture2D>();
}

} // namespace Engine
