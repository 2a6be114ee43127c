#pragma once

#include "engine/content/ContentProviderException.h"

namespace Engine::Content {

// Fetching content from the remote host failed.
class ContentRemoteProviderException : public ContentProviderException {
public:
    // No location and no inner error.
    explicit ContentRemoteProviderException(std::string message);
    ContentRemoteProviderException(std::string message, std::shared_ptr<const ResourceLocation> location,
                                   std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

} // namespace Engine::Content
