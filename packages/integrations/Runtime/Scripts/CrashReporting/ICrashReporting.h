/*
 * Declares the single asynchronous call through which a crash reporter is switched on.
 */
#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::Integrations::CrashReporting {

// A crash reporter that can be switched on.
class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;

    // The name differs from IIntegration's InitializeAsync, so one class can implement both
    // without a clash.
    virtual Engine::Task<void> InitializeReportingAsync(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::Integrations::CrashReporting

ENGINE_TYPE_NAME(Kelmora::Integrations::CrashReporting::ICrashReporting,
                 "Kelmora.Integrations.CrashReporting.ICrashReporting")
