#pragma once

#include "engine/core/TypeName.h"

#include <cstdint>

namespace Kelmora::NetworkClient::Connections {

// Where requests report a lost connection and its end.
class IConnectionTracker {
public:
    virtual ~IConnectionTracker() = default;

    virtual void TrackUnstableConnection(std::int32_t hashId) = 0;
    virtual void TrackConnectionRestored(std::int32_t hashId) = 0;
};

} // namespace Kelmora::NetworkClient::Connections

ENGINE_TYPE_NAME(Kelmora::NetworkClient::Connections::IConnectionTracker,
                 "Kelmora.NetworkClient.Connections.IConnectionTracker")
