#pragma once

#include <cstdint>

namespace Engine::Content {

// What an operation has fetched: the bytes it had to fetch when it started, the bytes that arrived.
struct DownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;

    // DownloadedBytes / TotalBytes; with nothing to fetch, 1 once done and 0 before.
    float Percent() const {
        if (TotalBytes > 0)
            return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes));
        return IsDone ? 1.0f : 0.0f;
    }
};

} // namespace Engine::Content
