#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

#include <memory>

namespace Engine {

// A renderer for a skinned (animated) mesh. In asset files: "materials" and "sharedMesh" (a mesh asset
// by path or GUID).
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;

    static void Describe(TypeDescription<SkinnedMeshRenderer>& type);

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::SkinnedMeshRenderer, "Engine.SkinnedMeshRenderer")
