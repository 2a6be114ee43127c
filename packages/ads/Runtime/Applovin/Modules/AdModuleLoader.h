#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "packages/ads/Runtime/Applovin/Modules/AdLoadOperation.h"
#include "packages/logger/IClientLogger.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kelmora::Ads::Applovin::Modules {

// Keeps one ad loaded in the background: Load() starts a loop, without waiting, that logs each attempt,
// runs the load operation and, on any status but Complete, logs the failure and waits the retry interval
// in scaled game time (standing still at time scale 0) before the next attempt. The interval is fixed
// and attempts are not capped; the loop ends at the first Complete or when the token ends.
class AdModuleLoader {
public:
    // What the loader loads: value equality over the three members (the load operation by its module
    // and name, see AdLoadOperation), printed as "Data { type = ..., load = ..., timeToRetry = ... }".
    struct Data {
        std::string type;
        AdLoadOperation load;
        std::int32_t timeToRetry = 0;

        bool operator==(const Data&) const = default;
        std::string ToString() const;
    };

    AdModuleLoader(std::shared_ptr<Logger::IClientLogger> logger, Data data, Engine::CancellationToken token);

    void Load();
    const Data& GetData() const { return data; }

private:
    static Engine::Task<void> Run(std::shared_ptr<Logger::IClientLogger> logger, Data data,
                                  Engine::CancellationToken token);

    std::shared_ptr<Logger::IClientLogger> logger;
    Data data;
    Engine::CancellationToken token;
};

} // namespace Kelmora::Ads::Applovin::Modules

ENGINE_TYPE_NAME(Kelmora::Ads::Applovin::Modules::AdModuleLoader, "Kelmora.Ads.Applovin.Modules.AdModuleLoader")
