#pragma once

// Engine::ParticleSystemRenderer: the renderer of a particle system, reduced to the renderer's state
// (enabled flag, materials, sorting order). No particles are simulated or drawn.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderer() = default;

    static void Describe(TypeDescription<ParticleSystemRenderer>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::ParticleSystemRenderer, "Engine.ParticleSystemRenderer")
