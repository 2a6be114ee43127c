#pragma once

#include "engine/core/Exceptions.h"

#include <string>
#include <string_view>

namespace Engine::DI {

// A binding that cannot be resolved, a cycle, a binding used the wrong way. The message names the type,
// the id and the chain of what was being built ("while building Game.Foo <- Game.Bar").
class InjectionException : public Exception {
public:
    explicit InjectionException(std::string message, std::exception_ptr innerException = nullptr);
    std::string_view TypeName() const noexcept override;
    std::string_view FullTypeName() const noexcept override;
};

} // namespace Engine::DI
