// The analytics state files (data_AnalyticsNetworkQueue.dat, data_AnalyticsProfile.dat): the bytes are
// the file; loading either gives the stored state or fails with the project's I/O or JSON error.

#include "fuzz/TypedFileRoundTrip.h"

#include "packages/analytics/AnalyticsProfile.h"
#include "packages/analytics/State/AnalyticsNetworkQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string bytes = Fuzz::Text(data, size);
    const auto loads = [](const auto&, const auto&) { return true; };
    Fuzz::LoadSaveLoad<Kelmora::Analytics::State::AnalyticsNetworkQueue>(
        bytes, "a loaded analytics queue does not survive a save", loads);
    Fuzz::LoadSaveLoad<Kelmora::Analytics::AnalyticsProfile>(
        bytes, "a loaded analytics profile does not survive a save", loads);
    return 0;
}
