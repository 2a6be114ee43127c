#pragma once

#include "engine/content/BundleSizeData.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Content {

// Where one piece of content lives: an asset inside a bundle, or a bundle on the remote host. An asset
// location depends on its bundle's location; a bundle location depends on the locations of the bundles
// it names, and carries size data.
class ResourceLocation {
public:
    ResourceLocation(std::string internalId, std::string primaryKey, std::string resourceType,
                     std::vector<std::shared_ptr<const ResourceLocation>> dependencies = {},
                     std::shared_ptr<const BundleSizeData> data = nullptr);

    // The text form: the asset's path inside its bundle, or the bundle's URL.
    const std::string& InternalId() const { return internalId_; }
    // The content key of an asset, the name of a bundle.
    const std::string& PrimaryKey() const { return primaryKey_; }
    // The full type name of the content ("Engine.ObjectTemplate", "Engine.Content.Bundle", ...).
    const std::string& ResourceType() const { return resourceType_; }
    const std::vector<std::shared_ptr<const ResourceLocation>>& Dependencies() const { return dependencies_; }
    bool HasDependencies() const { return !dependencies_.empty(); }
    // Size data of a bundle location; null for an asset location.
    const std::shared_ptr<const BundleSizeData>& Data() const { return data_; }
    const std::string& ToString() const { return internalId_; }

    // Bundle locations are built before their dependents; a catalog cycle is closed afterwards.
    void SetDependencies(std::vector<std::shared_ptr<const ResourceLocation>> dependencies) {
        dependencies_ = std::move(dependencies);
    }

private:
    std::string internalId_;
    std::string primaryKey_;
    std::string resourceType_;
    std::vector<std::shared_ptr<const ResourceLocation>> dependencies_;
    std::shared_ptr<const BundleSizeData> data_;
};

} // namespace Engine::Content
