/*
 * Builds a location by moving its five arguments into fields without checking them; the dependency
 * list is the one part that can be replaced later, through SetDependencies.
 */
#include "engine/content/ResourceLocation.h"

namespace Engine::Content {

ResourceLocation::ResourceLocation(std::string internalId, std::string primaryKey, std::string resourceType,
                                   std::vector<std::shared_ptr<const ResourceLocation>> dependencies,
                                   std::shared_ptr<const BundleSizeData> data)
    : internalId_(std::move(internalId)), primaryKey_(std::move(primaryKey)),
      resourceType_(std::move(resourceType)), dependencies_(std::move(dependencies)), data_(std::move(data)) {}

} // namespace Engine::Content
