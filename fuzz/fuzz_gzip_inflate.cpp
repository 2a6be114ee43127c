// gzip reply bodies: GzipInflate gives the data of a whole gzip stream or none, and what it gives
// compresses and inflates back to itself; any bytes compress and inflate back to themselves, also as
// the second member of a stream, and a whole stream with a byte after it is refused.

#include "fuzz/FuzzSupport.h"

#include "engine/web/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string bytes = Fuzz::Text(data, size);
    Fuzz::ExpectCleanRefusal([&] {
        const std::optional<std::string> inflated = Engine::Web::GzipInflate(bytes);
        if (inflated)
            Fuzz::Expect(Engine::Web::GzipInflate(Engine::Web::GzipCompress(*inflated)) == inflated,
                         "inflated data does not survive compression");
        const std::string packed = Engine::Web::GzipCompress(bytes);
        Fuzz::Expect(Engine::Web::GzipInflate(packed) == bytes, "compressed bytes do not inflate back");
        Fuzz::Expect(Engine::Web::GzipInflate(Engine::Web::GzipCompress("head") + packed) == "head" + bytes,
                     "the second member of a stream is lost");
        Fuzz::Expect(!Engine::Web::GzipInflate(packed + '\0'), "a byte after a whole stream is taken");
    });
    return 0;
}
