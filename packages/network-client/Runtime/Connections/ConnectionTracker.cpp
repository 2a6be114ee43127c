/*
 * Keeps lost connections as a set of hashes: a repeated loss raises the event again, yet one
 * restore clears it.
 */
#include "packages/network-client/Runtime/Connections/ConnectionTracker.h"

namespace Kelmora::NetworkClient::Connections {

void ConnectionTracker::TrackUnstableConnection(std::int32_t hashId) {
    unstableConnectionHashes.insert(hashId);
    onTrackUnstableConnection.Invoke();
}

void ConnectionTracker::TrackConnectionRestored(std::int32_t hashId) {
    unstableConnectionHashes.erase(hashId);
    // An unknown hash passes too if nothing is tracked.
    if (unstableConnectionHashes.empty())
        onConnectionFullyRestored.Invoke();
}

} // namespace Kelmora::NetworkClient::Connections
