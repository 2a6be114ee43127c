#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/integrations/Runtime/Scripts/CrashReporting/ICrashReporting.h"
#include "packages/integrations/Runtime/Scripts/CrashReporting/ICrashReportingInitializer.h"

#include <memory>
#include <vector>

namespace Kelmora::Integrations::CrashReporting {

// Switches on every bound crash reporter at once; ends when all have, or with the first failure.
class CrashReportingInitializer : public ICrashReportingInitializer {
public:
    using Inject = Engine::DI::Inject<std::vector<std::shared_ptr<ICrashReporting>>>;

    explicit CrashReportingInitializer(std::vector<std::shared_ptr<ICrashReporting>> reporters);

    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override;

private:
    std::vector<std::shared_ptr<ICrashReporting>> reporters;
};

} // namespace Kelmora::Integrations::CrashReporting

ENGINE_TYPE_NAME(Kelmora::Integrations::CrashReporting::CrashReportingInitializer,
                 "Kelmora.Integrations.CrashReporting.CrashReportingInitializer")
