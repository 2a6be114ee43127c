#pragma once

#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::PingService {

// Holds error handling back while start-up runs: the handler waits as long as any hold lives.
class IReloadingLocker {
public:
    virtual ~IReloadingLocker() = default;

    [[nodiscard]] virtual std::unique_ptr<Engine::IDisposable> Lock() = 0;
};

} // namespace Kelmora::PingService

ENGINE_TYPE_NAME(Kelmora::PingService::IReloadingLocker, "Kelmora.PingService.IReloadingLocker")
