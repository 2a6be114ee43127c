#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/integrations/Runtime/Scripts/IIntegration.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationsInitializer.h"

#include <memory>
#include <vector>

namespace Kelmora::Integrations {

// Starts every bound integration at once; the task ends when all have ended, or fails with the first
// failure as soon as it happens (the others keep running).
class IntegrationsInitializer : public IIntegrationsInitializer {
public:
    using Inject = Engine::DI::Inject<std::vector<std::shared_ptr<IIntegration>>>;

    explicit IntegrationsInitializer(std::vector<std::shared_ptr<IIntegration>> adapters);

    bool IsInitialize() const override;
    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override;

private:
    std::vector<std::shared_ptr<IIntegration>> adapters;
};

} // namespace Kelmora::Integrations

ENGINE_TYPE_NAME(Kelmora::Integrations::IntegrationsInitializer, "Kelmora.Integrations.IntegrationsInitializer")
