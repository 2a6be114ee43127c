#pragma once

// Engine::Renderer: what makes an object visible, reduced to state: the enabled flag, the materials and
// a per-renderer property block. Nothing draws.
//
// Materials: `sharedMaterials` are the assets as assigned (shared with every renderer using them).
// `material()` / `materials()` give this renderer its own copies: on first access each shared material
// is replaced by a copy named "<name> (Instance)", which only this renderer holds from then on; later
// accesses return the same copies until a shared material is assigned again. The copies go when the
// renderer goes. Writing to `material()` therefore never changes other objects; writing to
// `sharedMaterial()` changes every object that uses the asset.
//
// A renderer is a Behaviour so that scene files can switch it off with "enabled": false. In asset files
// it has the fields "materials" (a list of material assets by path or GUID) and "sortingOrder" (0; the
// order within its sorting layer).

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    static void Describe(TypeDescription<Renderer>& type);

    // The first material; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first material (adds one to an empty list).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first material (made on first access); null without materials.
    std::shared_ptr<Material> material();
    // Assigns `material` as the first material, without copying it.
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // This renderer's own copies of all its materials (made on first access); null entries stay null.
    std::vector<std::shared_ptr<Material>> materials();

    // Copies the renderer's block into `block` (an empty block when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    // Keeps a copy of `block`; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> OwnCopy(std::size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    // Copies this renderer made; a slot holds an own copy when its material is one of these.
    std::vector<std::shared_ptr<Material>> instances_;
    MaterialPropertyBlock propertyBlock_;
    int sortingOrder_ = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Renderer, "Engine.Renderer")
