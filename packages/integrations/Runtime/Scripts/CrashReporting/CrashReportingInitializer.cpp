/*
 * Starts the crash reporters it was given and returns one task for the whole group.
 */
#include "packages/integrations/Runtime/Scripts/CrashReporting/CrashReportingInitializer.h"

#include "engine/tasks/WhenAll.h"

#include <utility>

namespace Kelmora::Integrations::CrashReporting {

CrashReportingInitializer::CrashReportingInitializer(std::vector<std::shared_ptr<ICrashReporting>> reporters)
    : reporters(std::move(reporters)) {}

Engine::Task<void> CrashReportingInitializer::InitializeAsync(Engine::CancellationToken token) {
    std::vector<Engine::Task<void>> starts;
    starts.reserve(reporters.size());
    // Each start is called before any is awaited, so a slow reporter doesn't delay the next; with
    // no reporters WhenAll gets an empty list.
    for (const std::shared_ptr<ICrashReporting>& reporter : reporters)
        starts.push_back(reporter->InitializeReportingAsync(token));
    return Engine::WhenAll(std::move(starts));
}

} // namespace Kelmora::Integrations::CrashReporting
