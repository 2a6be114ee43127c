#pragma once

#include "engine/core/Exceptions.h"

#include <string>

namespace Engine::Content {

// No catalog in use has the key (or has it only for another type). Not a ContentOperationException.
// Message: "No content location has the key '<key>'." (and " for type <type>" when one was asked).
class ContentInvalidKeyException : public Exception {
public:
    explicit ContentInvalidKeyException(std::string key, std::string type = {});
    // The key's text form.
    const std::string& Key() const noexcept { return key; }
    const std::string& Type() const noexcept { return type; }
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;

private:
    std::string key;
    std::string type;
};

} // namespace Engine::Content
