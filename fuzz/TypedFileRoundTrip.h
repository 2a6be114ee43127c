#pragma once

// A typed file (data_<Type>.dat) harness step: the bytes are the file; loading it either gives an
// object or fails with the project's error, and an object that loads saves and loads back as `same` says.

#include "fuzz/FuzzSupport.h"

#include "packages/common/Runtime/Storage/PersistentStorage.h"

#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

template <class T, class Same>
void LoadSaveLoad(const std::string& bytes, std::string_view what, Same same) {
    Kelmora::Common::Storage::PersistentStorage<T> storage(Scratch());
    WriteFile(storage.File(), bytes);
    ExpectCleanRefusal([&] {
        const std::optional<T> loaded = storage.LoadData();
        if (!loaded)
            return;
        storage.SaveData(*loaded);
        const std::optional<T> again = storage.LoadData();
        Expect(again.has_value() && same(*loaded, *again), what);
    });
}

} // namespace Fuzz
