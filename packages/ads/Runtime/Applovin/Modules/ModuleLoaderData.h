#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "packages/ads/Runtime/Applovin/Modules/AdModuleLoader.h"

#include <memory>
#include <string>
#include <utility>

namespace Kelmora::Ads::Applovin::Modules {

// The loader data of a full-screen module: `type` names the module, `load` runs the module's load
// operation `Load` with the base token. The operation holds the module weakly; once the module is gone
// it ends the loader quietly, as a cancellation.
template <class Module, class LoadFunction>
AdModuleLoader::Data LoaderDataFor(const std::shared_ptr<Module>& module, std::string type, std::string operation,
                                   LoadFunction load, Engine::CancellationToken baseToken, std::int32_t timeToRetry) {
    std::weak_ptr<Module> weak = module;
    AdLoadOperation::Invoke invoke = [weak, load, baseToken]() {
        std::shared_ptr<Module> alive = weak.lock();
        if (!alive)
            throw Engine::OperationCanceledException("The ad module is gone.");
        return ((*alive).*load)(baseToken);
    };
    AdModuleLoader::Data data;
    data.load = AdLoadOperation(module.get(), type + "." + operation, std::move(invoke));
    data.type = std::move(type);
    data.timeToRetry = timeToRetry;
    return data;
}

} // namespace Kelmora::Ads::Applovin::Modules
