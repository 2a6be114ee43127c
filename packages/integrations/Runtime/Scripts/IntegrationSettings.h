#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/Fwd.h"

#include <memory>

namespace Kelmora::Integrations {

// Base of every adapter's settings asset. The integrations installer binds each asset it is given
// under the asset's own concrete class, so adapters can ask for their settings by type; with no
// reflection to find that class, each settings type binds itself.
class IntegrationSettings : public Engine::ScriptableObject {
public:
    static void Describe(Engine::TypeDescription<IntegrationSettings>&) {}

    // Binds `self` (this asset) as a single instance of its concrete class into `container`.
    virtual void BindAsConcreteType(Engine::DI::DiContainer& container,
                                    std::shared_ptr<IntegrationSettings> self) = 0;
};

} // namespace Kelmora::Integrations

ENGINE_TYPE_NAME(Kelmora::Integrations::IntegrationSettings, "Kelmora.Integrations.IntegrationSettings")
