#pragma once

#include "engine/assets/TypeDescription.h"
#include "engine/core/TypeName.h"

#include <string>
#include <utility>

namespace Kelmora::AddressableAssets {

// A settings asset's reference to one scene of the content. It holds the scene's content key ("guid" in
// asset files; the headless content stand-in addresses a scene by its name) and an optional sub-object
// name. Loading through the content system comes with the content package; until it has a target of its
// own this header stays self-contained.
class AssetReferenceScene {
public:
    AssetReferenceScene() = default;
    explicit AssetReferenceScene(std::string guid) : guid(std::move(guid)) {}

    static void Describe(Engine::TypeDescription<AssetReferenceScene>& type) {
        type.Field("guid", &AssetReferenceScene::guid)
            .Field("subObjectName", &AssetReferenceScene::subObjectName);
    }

    // The content key of the referenced scene; empty when nothing is referenced.
    const std::string& RuntimeKey() const { return guid; }
    const std::string& SubObjectName() const { return subObjectName; }
    bool RuntimeKeyIsValid() const { return !guid.empty(); }

    bool operator==(const AssetReferenceScene&) const = default;

private:
    std::string guid;
    std::string subObjectName;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::AssetReferenceScene,
                 "Kelmora.AddressableAssets.AssetReferenceScene")
