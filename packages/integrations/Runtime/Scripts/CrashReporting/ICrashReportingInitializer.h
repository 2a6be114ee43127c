/*
 * Lets a caller start crash reporting with one call, without knowing which reporters are bound.
 */
#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::Integrations::CrashReporting {

// Switches on every crash reporter.
class ICrashReportingInitializer {
public:
    virtual ~ICrashReportingInitializer() = default;

    // Failures travel in the returned task; the integrations installer forgets that task, so
    // nothing there waits for the result.
    virtual Engine::Task<void> InitializeAsync(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Integrations::CrashReporting

ENGINE_TYPE_NAME(Kelmora::Integrations::CrashReporting::ICrashReportingInitializer,
                 "Kelmora.Integrations.CrashReporting.ICrashReportingInitializer")
