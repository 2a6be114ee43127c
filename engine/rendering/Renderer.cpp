/*
 * Holds a renderer's material slots and swaps shared materials for private copies on demand. The
 * shared accessors use materials_ as it stands, while material() and materials() go through
 * OwnCopy, which records its copies in instances_ to recognise them later.
 */
#include "engine/rendering/Renderer.h"

#include "engine/assets/TypeDescription.h"

#include <algorithm>

namespace Engine {

Renderer::~Renderer() = default;

void Renderer::Describe(TypeDescription<Renderer>& type) {
    type.Field("materials", &Renderer::materials_).Field("sortingOrder", &Renderer::sortingOrder_);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : OwnCopy(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        OwnCopy(i);
    return materials_;
}

// Copies are made per slot: with slots [A, A] each gets a separate copy, because the second still
// holds A, which is not in instances_.
std::shared_ptr<Material> Renderer::OwnCopy(std::size_t index) {
    std::shared_ptr<Material>& slot = materials_[index];
    // Returning an own copy unchanged keeps later accesses on the same object and stops "
    // (Instance)" from being appended again.
    if (!slot || std::find(instances_.begin(), instances_.end(), slot) != instances_.end())
        return slot;
    auto copy = std::make_shared<Material>(*slot);
    copy->SetName(slot->name() + " (Instance)");
    // The slot is a reference into materials_, so this replaces the shared material in the list;
    // its name has to be read before.
    slot = copy;
    // Forget copies that were replaced since, so reassigning materials does not pile them up.
    std::erase_if(instances_, [this](const std::shared_ptr<Material>& instance) {
        return std::find(materials_.begin(), materials_.end(), instance) == materials_.end();
    });
    instances_.push_back(copy);
    return copy;
}

} // namespace Engine
