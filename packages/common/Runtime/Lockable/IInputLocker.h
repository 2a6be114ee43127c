#pragma once

#include "engine/core/IDisposable.h"

#include <memory>

namespace Kelmora::Common::Lockable {

// Blocks interface input while the returned handle is held; releasing the handle (Dispose or
// destruction) gives the input back once no other handle holds it.
class IInputLocker {
public:
    virtual ~IInputLocker() = default;
    [[nodiscard]] virtual std::unique_ptr<Engine::IDisposable> LockInput() = 0;
};

} // namespace Kelmora::Common::Lockable
