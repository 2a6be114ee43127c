#pragma once

#include "engine/core/Exceptions.h"

#include <string>

namespace Kelmora::DataStorage {

// A value that is not of the type asked for (System.InvalidCastException); the engine's exception family
// has no such class, so the store brings its own.
class InvalidCastException : public Engine::SystemException {
public:
    // "Specified cast is not valid."
    InvalidCastException();
    explicit InvalidCastException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

} // namespace Kelmora::DataStorage
