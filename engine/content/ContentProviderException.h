#pragma once

#include "engine/content/ContentOperationException.h"
#include "engine/content/ResourceLocation.h"

#include <memory>

namespace Engine::Content {

// A content operation failed in the provider of one location: a damaged bundle, an asset missing from
// its bundle, or (ContentRemoteProviderException) a failed fetch.
class ContentProviderException : public ContentOperationException {
public:
    ContentProviderException(std::string message, std::shared_ptr<const ResourceLocation> location,
                             std::exception_ptr innerException = nullptr);
    // The location whose provider failed; null for a remote error made from a message alone.
    const std::shared_ptr<const ResourceLocation>& Location() const noexcept { return location; }
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    std::shared_ptr<const ResourceLocation> location;
};

} // namespace Engine::Content
