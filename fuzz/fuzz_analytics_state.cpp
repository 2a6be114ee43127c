// The analytics state files (data_AnalyticsNetworkQueue.dat, data_AnalyticsProfile.dat): the bytes are
// the file; loading either gives the stored state or fails with the project's I/O or JSON error.

#include "fuzz/FuzzSupport.h"

#include "packages/analytics/AnalyticsProfile.h"
#include "packages/analytics/State/AnalyticsNetworkQueue.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"

template <class T>
void LoadSaveLoad(const std::string& bytes) {
    Kelmora::Common::Storage::PersistentStorage<T> storage(Fuzz::Scratch());
    Fuzz::WriteFile(storage.File(), bytes);
    Fuzz::ExpectCleanRefusal([&] {
        std::optional<T> loaded = storage.LoadData();
        if (!loaded)
            return;
        storage.SaveData(*loaded);
        const std::optional<T> again = storage.LoadData();
        Fuzz::Expect(again.has_value(), "a loaded analytics state does not survive a save");
    });
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string bytes = Fuzz::Text(data, size);
    LoadSaveLoad<Kelmora::Analytics::State::AnalyticsNetworkQueue>(bytes);
    LoadSaveLoad<Kelmora::Analytics::AnalyticsProfile>(bytes);
    return 0;
}
