#pragma once

#include "engine/assets/Fwd.h"
#include "engine/content/AssetReferenceGameObject.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::AddressableAssets {

// A reference to the object template of a component type T: its sub-object name is T's short name,
// which the window path cache matches against window types.
template <class T>
class AssetReferencePrefab : public Engine::Content::AssetReferenceGameObject {
public:
    AssetReferencePrefab() { SetSubObjectName(std::string(Engine::TypeName<T>())); }
    explicit AssetReferencePrefab(std::string guid) : AssetReferenceGameObject(std::move(guid)) {
        SetSubObjectName(std::string(Engine::TypeName<T>()));
    }

    // Serialised as its base: {"guid": "...", "subObjectName": "..."}.
    static void Describe(Engine::TypeDescription<AssetReferencePrefab>& type) {
        type.template Base<Engine::Content::AssetReferenceGameObject>();
    }
};

} // namespace Kelmora::AddressableAssets

template <class T>
struct Engine::TypeNameTrait<Kelmora::AddressableAssets::AssetReferencePrefab<T>> {
    static constexpr std::string_view FullName = "Kelmora.AddressableAssets.AssetReferencePrefab";
};
