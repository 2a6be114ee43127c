#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/core/CancellationToken.h"

#include <cstddef>
#include <utility>

namespace Game::Loading {

// A download waiting to be reported: the operation's handle and the token of whoever reported it.
using DownloadQueueItem = std::pair<Engine::Content::ContentHandle, Engine::CancellationToken>;

// Equality and hash of queued downloads by their handle alone, so a handle is queued once whatever
// token it came with.
struct DownloadQueueComparator {
    bool operator()(const DownloadQueueItem& x, const DownloadQueueItem& y) const {
        return x.first == y.first;
    }
    std::size_t operator()(const DownloadQueueItem& item) const { return item.first.HashCode(); }
};

} // namespace Game::Loading
