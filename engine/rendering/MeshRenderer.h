#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

// A renderer for a static mesh (the mesh itself lives on a mesh filter, which nothing here needs).
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;

    static void Describe(TypeDescription<MeshRenderer>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::MeshRenderer, "Engine.MeshRenderer")
