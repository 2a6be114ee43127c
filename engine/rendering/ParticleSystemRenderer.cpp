/*
 * Gives the particle system renderer the asset fields that Renderer describes, adding none.
 */
#include "engine/rendering/ParticleSystemRenderer.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void ParticleSystemRenderer::Describe(TypeDescription<ParticleSystemRenderer>& type) {
    type.Base<Renderer>();
}

} // namespace Engine
