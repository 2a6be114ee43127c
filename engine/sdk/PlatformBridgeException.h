#pragma once

#include "engine/core/Exceptions.h"

namespace Engine::Sdk {

// A platform call that failed: a class, field or method the platform does not have, a value of the
// wrong kind, or a failure the called code raised. The message is the platform's own text, such as
// "java.lang.ClassNotFoundException: com.example.Missing".
class PlatformBridgeException : public Exception {
public:
    explicit PlatformBridgeException(std::string message);

    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

} // namespace Engine::Sdk
