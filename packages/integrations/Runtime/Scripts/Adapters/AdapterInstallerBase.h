#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"

namespace Kelmora::Integrations::Adapters {

// Base of every adapter installer; the integrations installer installs each one listed in
// AdapterInstallers().
class AdapterInstallerBase : public Engine::DI::Installer {
public:
    ~AdapterInstallerBase() override = default;
};

} // namespace Kelmora::Integrations::Adapters

ENGINE_TYPE_NAME(Kelmora::Integrations::Adapters::AdapterInstallerBase,
                 "Kelmora.Integrations.Adapters.AdapterInstallerBase")
