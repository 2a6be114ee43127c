/*
 * Reports the progress of one bundle download, in bytes and as a fraction, from its transfer and
 * final state.
 */
#include "engine/content/BundleFetch.h"

#include <algorithm>

namespace Engine::Content {

std::int64_t BundleFetch::DownloadedBytes() const {
    if (done_ && !error_)
        return size_;
    if (!transfer_)
        return 0;
    // Capped at the catalog size, so that Fraction() does not pass 1 when the transfer reports
    // more.
    return std::min(transfer_->DownloadedBytes(), size_);
}

float BundleFetch::Fraction() const {
    // A failed fetch also reports 1: this means finished, not succeeded, so check Error() as well.
    if (done_)
        return 1.0f;
    // Avoids a division by zero for a bundle of no size.
    if (size_ <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(DownloadedBytes()) / static_cast<double>(size_));
}

} // namespace Engine::Content
