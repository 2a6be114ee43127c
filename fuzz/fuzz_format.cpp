// Format strings (a label's "format" from content): formatted or refused with FormatException, and
// never more than the output cap.

#include "fuzz/FuzzSupport.h"

#include "engine/core/Format.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    if (size < 8)
        return 0;
    // The first 8 bytes are the numeric arguments' raw bits; the rest is the format.
    std::int32_t integer;
    float single;
    std::memcpy(&integer, data, 4);
    std::memcpy(&single, data + 4, 4);
    const std::string format = Fuzz::Text(data + 8, size - 8);
    const std::vector<Engine::FormatArg> args = {
        Engine::FormatArg(integer), Engine::FormatArg(single), Engine::FormatArg(static_cast<double>(single) * 1e300),
        Engine::FormatArg(std::string("text")), Engine::FormatArg(true),
        Engine::FormatArg(static_cast<std::uint64_t>(integer) * 0x9E3779B97F4A7C15ull)};
    Fuzz::ExpectCleanRefusal([&] {
        const std::string out = Engine::FormatArgs(format, args);
        Fuzz::Expect(out.size() <= (std::size_t{1} << 20), "a formatted text beyond the cap");
    });
    return 0;
}
