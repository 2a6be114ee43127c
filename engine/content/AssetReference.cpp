/*
 * Describes the reference's two stored fields and passes scene loads on to the content system.
 */
#include "engine/content/AssetReference.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::Content {

void AssetReference::Describe(TypeDescription<AssetReference>& type) {
    type.Field("guid", &AssetReference::guid).Field("subObjectName", &AssetReference::subObjectName);
}

ContentHandleOf<SceneInstance> AssetReference::LoadSceneAsync(LoadSceneMode loadMode, bool activateOnLoad,
                                                              int priority) const {
    // The GUID alone selects the scene; the sub-object name takes no part in the load.
    return ContentSystem::LoadSceneAsync(RuntimeKey(), loadMode, activateOnLoad, priority);
}

bool AssetReference::ValidateAsset(const std::string& path) const {
    (void)path;
    return true;
}

} // namespace Engine::Content
