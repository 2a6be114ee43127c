#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/core/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace Kelmora::AddressableAssets::Settings {
class AddressableSettings;
}

namespace Kelmora::AddressableAssets::Logging {

class AddressableDownloadStatistic;
class IAddressableLogger;

// The progress loop of a running download: once per frame update it refreshes the statistic from the
// download handle, and every `sendStatisticDelay` seconds of real time (time scale 0 does not stop it)
// it writes "Progress download content" with it. It ends when the handle is done (or released), when
// the token ends (quietly), and at once when statistics are off.
class DownloadStatisticLoop {
public:
    static Engine::Task<void> ReportDownloadStatistic(std::shared_ptr<Settings::AddressableSettings> settings,
                                                      std::shared_ptr<IAddressableLogger> logger,
                                                      std::shared_ptr<AddressableDownloadStatistic> statistic,
                                                      Engine::Content::ContentHandle handle,
                                                      Engine::CancellationToken token);
};

} // namespace Kelmora::AddressableAssets::Logging
