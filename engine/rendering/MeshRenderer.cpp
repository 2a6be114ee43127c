/*
 * Gives the mesh renderer the asset fields that Renderer describes, adding none.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void MeshRenderer::Describe(TypeDescription<MeshRenderer>& type) {
    type.Base<Renderer>();
}

} // namespace Engine
