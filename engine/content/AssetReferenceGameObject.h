#pragma once

#include "engine/content/AssetReference.h"

namespace Engine::Content {

// A reference that accepts only object templates (files ending in ".prefab.json", letter case as is).
class AssetReferenceGameObject : public AssetReference {
public:
    static constexpr const char* TemplateExtension = ".prefab.json";

    using AssetReference::AssetReference;
    static void Describe(TypeDescription<AssetReferenceGameObject>& type);

    bool ValidateAsset(const std::string& path) const override;
};

} // namespace Engine::Content

ENGINE_TYPE_NAME(Engine::Content::AssetReferenceGameObject, "Engine.Content.AssetReferenceGameObject")
