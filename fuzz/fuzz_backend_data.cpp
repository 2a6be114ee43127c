// The stored backend mode override (data_BackendData.dat): the bytes are the file; loading it gives a
// mode or fails with the project's I/O or JSON error, and a mode that loads saves and loads back the same.

#include "fuzz/TypedFileRoundTrip.h"

#include "packages/backend/Runtime/Control/BackendData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    using Kelmora::Backend::Control::BackendData;
    Fuzz::LoadSaveLoad<BackendData>(Fuzz::Text(data, size), "a loaded backend mode does not load back the same",
                                    [](const BackendData& a, const BackendData& b) { return a.mode == b.mode; });
    return 0;
}
