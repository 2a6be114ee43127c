#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "packages/network-client/Runtime/Connections/IConnectionEvents.h"
#include "packages/network-client/Runtime/Connections/IConnectionTracker.h"

#include <cstdint>
#include <set>

namespace Kelmora::NetworkClient::Connections {

// The requests of one client instance that have lost their connection, by hash.
class ConnectionTracker : public IConnectionTracker, public IConnectionEvents {
public:
    using Interfaces = Engine::DI::Interfaces<IConnectionTracker, IConnectionEvents>;

    // Adds the hash and raises OnTrackUnstableConnection.
    void TrackUnstableConnection(std::int32_t hashId) override;
    // Removes the hash (nothing when absent); raises OnConnectionFullyRestored once the set is empty.
    void TrackConnectionRestored(std::int32_t hashId) override;

    Engine::Event<>& OnTrackUnstableConnection() override { return onTrackUnstableConnection; }
    Engine::Event<>& OnConnectionFullyRestored() override { return onConnectionFullyRestored; }

    std::size_t UnstableCount() const { return unstableConnectionHashes.size(); }

private:
    std::set<std::int32_t> unstableConnectionHashes;
    Engine::Event<> onTrackUnstableConnection;
    Engine::Event<> onConnectionFullyRestored;
};

} // namespace Kelmora::NetworkClient::Connections

ENGINE_TYPE_NAME(Kelmora::NetworkClient::Connections::ConnectionTracker,
                 "Kelmora.NetworkClient.Connections.ConnectionTracker")
