/*
 * Takes its serialised fields from the base reference and judges a path by its suffix alone.
 */
#include "engine/content/AssetReferenceGameObject.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::Content {

void AssetReferenceGameObject::Describe(TypeDescription<AssetReferenceGameObject>& type) {
    type.Base<AssetReference>();
}

bool AssetReferenceGameObject::ValidateAsset(const std::string& path) const {
    const std::string extension = TemplateExtension;
    // The length test must come first, because the unsigned subtraction would wrap for a shorter
    // path. "UI/Pause.prefab.json" has 20 characters and the extension 12, so the comparison
    // starts at 8.
    return path.size() >= extension.size() && path.compare(path.size() - extension.size(), extension.size(),
                                                           extension) == 0;
}

} // namespace Engine::Content
