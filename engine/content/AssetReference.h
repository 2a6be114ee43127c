#pragma once

#include "engine/assets/Fwd.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/SceneInstance.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>

namespace Engine::Content {

// A settings asset's reference to one asset of the content: the asset's GUID and an optional
// sub-object name, serialised as {"guid": "...", "subObjectName": "..."}. The GUID is the content key
// the reference loads by. Derived references narrow what the editor's picker offers (ValidateAsset).
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid) : guid(std::move(guid)) {}
    virtual ~AssetReference() = default;
    AssetReference(const AssetReference&) = default;
    AssetReference& operator=(const AssetReference&) = default;

    static void Describe(TypeDescription<AssetReference>& type);

    // The content key of the referenced asset; empty when nothing is referenced.
    const std::string& RuntimeKey() const { return guid; }
    bool RuntimeKeyIsValid() const { return !guid.empty(); }
    const std::string& AssetGUID() const { return guid; }
    const std::string& SubObjectName() const { return subObjectName; }
    void SetSubObjectName(std::string name) { subObjectName = std::move(name); }

    template <class T>
    ContentHandleOf<std::shared_ptr<T>> LoadAssetAsync() const {
        return ContentSystem::LoadAssetAsync<T>(RuntimeKey());
    }
    virtual ContentHandleOf<SceneInstance> LoadSceneAsync(LoadSceneMode loadMode = LoadSceneMode::Single,
                                                          bool activateOnLoad = true, int priority = 100) const;
    // Whether the asset file at `path` may be referenced; the base accepts any.
    virtual bool ValidateAsset(const std::string& path) const;

    bool operator==(const AssetReference& other) const {
        return guid == other.guid && subObjectName == other.subObjectName;
    }

private:
    std::string guid;
    std::string subObjectName;
};

} // namespace Engine::Content

ENGINE_TYPE_NAME(Engine::Content::AssetReference, "Engine.Content.AssetReference")
