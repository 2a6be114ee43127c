/*
 * Adds the "sharedMesh" asset field to the ones that Renderer describes.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(TypeDescription<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>().Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh_);
}

} // namespace Engine
