#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "packages/analytics/AdvertisingId/IAdvertisingIdProvider.h"

namespace Kelmora::Analytics::AdvertisingId {

// Reads the advertising id through the platform bridge, synchronously: the running activity from the
// engine's player class, then AdvertisingIdClient.getAdvertisingIdInfo(activity).getId(). Logs
// "Resolved android ads id: <id>". When the advertising-id calls fail it logs "Resolving android id
// failed with exception <message>" and gives empty text; a failure to read the activity propagates.
class AndroidAdvertisingIdProvider : public IAdvertisingIdProvider {
public:
    using Interfaces = Engine::DI::Interfaces<IAdvertisingIdProvider>;

    static constexpr const char* AdvertisingIdClientClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

    Engine::Task<std::string> GetId() override;

    // The lookup itself, for callers that need no task.
    static std::string ReadId();
};

} // namespace Kelmora::Analytics::AdvertisingId

ENGINE_TYPE_NAME(Kelmora::Analytics::AdvertisingId::AndroidAdvertisingIdProvider,
                 "Kelmora.Analytics.AdvertisingId.AndroidAdvertisingIdProvider")
