/*
 * Fans one start call out to the adapters and answers whether they are all running.
 */
#include "packages/integrations/Runtime/Scripts/IntegrationsInitializer.h"

#include "engine/tasks/WhenAll.h"

#include <algorithm>
#include <utility>

namespace Kelmora::Integrations {

IntegrationsInitializer::IntegrationsInitializer(std::vector<std::shared_ptr<IIntegration>> adapters)
    : adapters(std::move(adapters)) {}

bool IntegrationsInitializer::IsInitialize() const {
    // With no adapters all_of gives true, so an empty set counts as initialised.
    return std::all_of(adapters.begin(), adapters.end(),
                       [](const std::shared_ptr<IIntegration>& adapter) { return adapter->IsInitialized(); });
}

Engine::Task<void> IntegrationsInitializer::InitializeAsync(Engine::CancellationToken token) {
    std::vector<Engine::Task<void>> starts;
    starts.reserve(adapters.size());
    // Tasks are collected here and awaited only through WhenAll, so adapters mustn't rely on one
    // another's completion.
    for (const std::shared_ptr<IIntegration>& adapter : adapters)
        starts.push_back(adapter->InitializeAsync(token));
    return Engine::WhenAll(std::move(starts));
}

} // namespace Kelmora::Integrations
