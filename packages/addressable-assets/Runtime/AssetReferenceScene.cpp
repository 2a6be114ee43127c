/*
 * Narrows a general asset reference to scenes: loading goes to the base class, and a path is
 * accepted by its ending.
 */
#include "packages/addressable-assets/Runtime/AssetReferenceScene.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AddressableAssets {

void AssetReferenceScene::Describe(Engine::TypeDescription<AssetReferenceScene>& type) {
    type.Base<Engine::Content::AssetReference>();
}

Engine::Content::ContentHandleOf<Engine::Content::SceneInstance> AssetReferenceScene::LoadSceneAsync(
    Engine::LoadSceneMode loadMode, bool activateOnLoad, int priority) const {
    // The qualified name calls the base version; unqualified, this override would call itself.
    return AssetReference::LoadSceneAsync(loadMode, activateOnLoad, priority);
}

bool AssetReferenceScene::ValidateAsset(const std::string& path) const {
    const std::string extension = SceneExtension;
    if (path.empty())
        return true;
    // The size test keeps the subtraction from wrapping; "a.scene.json" has 12 characters, so its
    // last 11 are compared from index 1.
    return path.size() >= extension.size() &&
           path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
}

} // namespace Kelmora::AddressableAssets
