#pragma once

#include "engine/core/Exceptions.h"

namespace Engine::Content {

// The content family of errors:
//   ContentOperationException              a content operation failed
//     ContentProviderException             ... in the provider of one location (carries it)
//       ContentRemoteProviderException     ... fetching from the remote host (curl error, HTTP status
//                                              of 400 or above, size or hash mismatch)
//   ContentInvalidKeyException             no catalog in use knows the key (not an operation error)
class ContentOperationException : public Exception {
public:
    explicit ContentOperationException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

} // namespace Engine::Content
