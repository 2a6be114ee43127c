/*
 * Collects the figures of one download and renders them as JSON. FromLocations works out the
 * bundles and the total size up front; during the download the owner calls Start, feeds in byte
 * counts and percentages, and calls Stop. Speed, Time and Progress are computed from that state at
 * each call, and ToJson leaves out those without a value.
 */
#include "packages/addressable-assets/Runtime/Logging/AddressableDownloadStatistic.h"

#include "engine/assets/Json.h"
#include "engine/core/Format.h"
#include "packages/addressable-assets/Runtime/Logging/BytesToNotationConverter.h"
#include "packages/addressable-assets/Runtime/Logging/MathUtil.h"

#include <algorithm>
#include <set>

namespace Kelmora::AddressableAssets::Logging {

namespace {

using Location = std::shared_ptr<const Engine::Content::ResourceLocation>;

// Adds the location and, when it was not in the set yet, what it depends on.
void Add(const Location& location, std::vector<Location>& flat, std::set<const void*>& seen) {
    // Identity is the object's address. Marking a location before visiting its dependencies is
    // what ends a cycle: for A -> B -> A, the second A returns here.
    if (!seen.insert(location.get()).second)
        return;
    flat.push_back(location);
    for (const Location& dependency : location->Dependencies())
        Add(dependency, flat, seen);
}

} // namespace

// Repeated keys are dropped and the first occurrence keeps its place: A, B, A becomes A, B.
AddressableDownloadStatistic::AddressableDownloadStatistic(std::vector<std::string> keys,
                                                           std::vector<std::string> bundles,
                                                           std::int64_t totalBytes, int retry)
    : bundles(std::move(bundles)), totalBytes(totalBytes), retry(retry) {
    for (std::string& key : keys)
        if (std::find(this->keys.begin(), this->keys.end(), key) == this->keys.end())
            this->keys.push_back(std::move(key));
}

std::shared_ptr<AddressableDownloadStatistic> AddressableDownloadStatistic::FromLocations(
    const std::vector<std::string>& keys, const Locations& resolved, Locations& flatLocations, int retry) {
    flatLocations.clear();
    // Shared by all the walks below, so a dependency common to several resolved locations is
    // counted once.
    std::set<const void*> seen;
    for (const Location& location : resolved)
        for (const Location& dependency : location->Dependencies())
            Add(dependency, flatLocations, seen);
    std::vector<std::string> bundles;
    std::int64_t total = 0;
    for (const Location& location : flatLocations) {
        // A location without size data stays in flatLocations but adds neither a bundle nor bytes.
        if (!location->Data())
            continue;
        const std::int64_t size = location->Data()->ComputeSize();
        // With sizes of 0, 300 and 200 bytes, the result is two bundles and a total of 500.
        if (size > 0) {
            bundles.push_back(location->PrimaryKey());
            total += size;
        }
    }
    return std::make_shared<AddressableDownloadStatistic>(keys, std::move(bundles), total, retry);
}

// Calling it again replaces the stopwatch, so the time starts from zero.
void AddressableDownloadStatistic::Start() {
    stopwatch = Engine::Stopwatch::StartNew();
}

// Does nothing before Start. The stopwatch is kept, so speed and time can still be read
// afterwards.
void AddressableDownloadStatistic::Stop() {
    if (stopwatch)
        stopwatch->Stop();
}

void AddressableDownloadStatistic::SetOperationPercentComplete(float fraction) {
    // The cast cuts off the fraction: 0.257 becomes 25.
    operationPercent = static_cast<int>(fraction * 100.0f);
}

std::optional<std::string> AddressableDownloadStatistic::Speed() const {
    // Waiting for a full second also keeps the divisor below from being zero.
    if (!stopwatch || stopwatch->ElapsedMilliseconds() < 1000)
        return std::nullopt;
    // Whole seconds only: 1048576 bytes after 2500 ms are divided by 2, which gives 524288 per
    // second.
    const std::int64_t seconds = stopwatch->ElapsedMilliseconds() / 1000;
    return MathUtil::ByteSizeToNotationWithSuffix(downloadedBytes / seconds, 1) + "/s";
}

std::optional<std::string> AddressableDownloadStatistic::Time() const {
    if (!stopwatch)
        return std::nullopt;
    const std::int64_t seconds = stopwatch->ElapsedTicks() / Engine::Stopwatch::TicksPerSecond;
    // Hours wrap after a day: 90061 seconds, or 25 h 1 min 1 s, are shown as 01:01:01.
    return Engine::Format("{0:00}:{1:00}:{2:00}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

std::optional<std::string> AddressableDownloadStatistic::Progress() const {
    // No value before the first byte, and a total of zero must not reach the division.
    if (downloadedBytes == 0 || totalBytes == 0)
        return std::nullopt;
    const double percent = static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes) * 100.0;
    // Converting a double outside the range of int is undefined behaviour, so the value is clamped
    // first. The cast truncates, so 99.9 counts as 99.
    const auto whole = static_cast<int>(std::clamp(percent, -2147483648.0, 2147483647.0));
    // A finished download has no progress entry: exactly 100 after truncation gives no value.
    if (whole == 100)
        return std::nullopt;
    return std::to_string(whole) + "%";
}

std::string AddressableDownloadStatistic::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["keys"] = keys;
    // A count of zero is treated as no value yet, so the field is left out.
    if (downloadedBytes != 0)
        json["downloaded_size"] = BytesToNotationConverter::Write(downloadedBytes);
    json["total_size"] = BytesToNotationConverter::Write(totalBytes);
    json["retry"] = retry;
    json["operation_percent"] = operationPercent;
    json["bundles_count"] = BundlesCount();
    if (auto speed = Speed())
        json["speed"] = *speed;
    if (auto time = Time())
        json["time"] = *time;
    if (auto progress = Progress())
        json["progress"] = *progress;
    return json.dump();
}

} // namespace Kelmora::AddressableAssets::Logging
