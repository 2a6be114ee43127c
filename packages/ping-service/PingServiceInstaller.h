#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"
#include "packages/ping-service/IPingUrlSettings.h"

#include <memory>

namespace Kelmora::PingService {

// In a child container (no kernel: nothing in it has hooks), each single: the ping URL settings
// instance, IPingService to PingService and ReloadingLocker to IReloadingLocker; exports IPingService
// and IReloadingLocker to the installing container. The ping client (INetworkClient), the error
// handler, the door keeper, the focus service, the client logger and the Session token come from the
// installing container or its parents.
class PingServiceInstaller : public Engine::DI::Installer {
public:
    explicit PingServiceInstaller(std::shared_ptr<IPingUrlSettings> pingUrlSettings);

    void InstallBindings() override;

private:
    std::shared_ptr<IPingUrlSettings> pingUrlSettings;
};

} // namespace Kelmora::PingService

ENGINE_TYPE_NAME(Kelmora::PingService::PingServiceInstaller, "Kelmora.PingService.PingServiceInstaller")
