#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelmora::Ads::Applovin::Modules {

// Base of the ad modules: the ad unit, the retry interval, the display time limit and the base token
// the ads service gives at initialisation. Modules are owned by std::shared_ptr: their running loads and
// shows keep them alive. Main thread only.
class BaseAdModule : public Engine::IDisposable, public std::enable_shared_from_this<BaseAdModule> {
public:
    ~BaseAdModule() override = default;

    // Stores the four values, then runs InitializeInternal.
    void Initialize(std::string adUnitId, std::int32_t timeToRetryLoading, std::int32_t timeout,
                    Engine::CancellationToken baseToken);

    void Dispose() override {}

protected:
    virtual void InitializeInternal() {}

    template <class Self>
    std::shared_ptr<Self> SelfAs() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }
    // Drops the SDK event handlers the module attached.
    void DetachHandlers() { handlers.clear(); }

    std::int32_t timeToRetryLoading = 0;
    std::int32_t timeout = 0;
    Engine::CancellationToken baseToken;
    std::string adUnitId;
    std::vector<Engine::EventSubscription> handlers;
};

} // namespace Kelmora::Ads::Applovin::Modules

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::Modules::BaseAdModule, "Kelmora.Ads.Applovin.Modules.BaseAdModule")
