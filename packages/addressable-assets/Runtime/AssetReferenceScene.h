#pragma once

#include "engine/content/AssetReference.h"
#include "engine/content/SceneInstance.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::AddressableAssets {

// A settings asset's reference to one scene of the content ({"guid", "subObjectName"} in asset files;
// the content stand-in addresses a scene by its key). Only scene files may be picked for it.
class AssetReferenceScene : public Engine::Content::AssetReference {
public:
    // The engine's scene file extension; compared in its letter case.
    static constexpr const char* SceneExtension = ".scene.json";

    AssetReferenceScene() = default;
    explicit AssetReferenceScene(std::string guid) : AssetReference(std::move(guid)) {}

    static void Describe(Engine::TypeDescription<AssetReferenceScene>& type);

    Engine::Content::ContentHandleOf<Engine::Content::SceneInstance> LoadSceneAsync(
        Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Single, bool activateOnLoad = true,
        int priority = 100) const override;
    // True for an empty path and for a path ending with the scene extension.
    bool ValidateAsset(const std::string& path) const override;

    // Declared with the reference and used by nothing: an operation giving a scene instance, with an
    // empty execution step.
    class SyncAsyncOperation {
    public:
        void Execute() {}
        const Engine::Content::SceneInstance& Result() const { return result; }

    private:
        Engine::Content::SceneInstance result;
    };
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::AssetReferenceScene,
                 "Kelmora.AddressableAssets.AssetReferenceScene")
