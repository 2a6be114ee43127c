#pragma once

#include "engine/core/Exceptions.h"

#include <string>
#include <string_view>

namespace Engine::DI {

// Spawn on an empty pool whose size is fixed.
class PoolExceededFixedSizeException : public Exception {
public:
    explicit PoolExceededFixedSizeException(std::string message);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

} // namespace Engine::DI
