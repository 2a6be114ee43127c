#pragma once

#include "engine/core/Exceptions.h"

namespace Kelmora::PingService {

// "Ошибка соединения с интернетом": what the connection error handler writes to the exception log.
class InternetUnreachableException : public Engine::Exception {
public:
    InternetUnreachableException();

    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

} // namespace Kelmora::PingService
