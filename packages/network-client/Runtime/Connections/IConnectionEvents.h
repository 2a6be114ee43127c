#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

namespace Kelmora::NetworkClient::Connections {

// Raised when a request loses its connection, and when no request is left without one.
class IConnectionEvents {
public:
    virtual ~IConnectionEvents() = default;

    virtual Engine::Event<>& OnTrackUnstableConnection() = 0;
    virtual Engine::Event<>& OnConnectionFullyRestored() = 0;
};

} // namespace Kelmora::NetworkClient::Connections

ENGINE_TYPE_NAME(Kelmora::NetworkClient::Connections::IConnectionEvents,
                 "Kelmora.NetworkClient.Connections.IConnectionEvents")
