// Data version texts: parsed or refused with FormatException; a parsed one prints as its text.

#include "fuzz/FuzzSupport.h"

#include "packages/data-storage/Runtime/Versioning/DataVersionString.h"

using Kelmora::DataStorage::Versioning::DataVersionString;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Start();
    const std::string text = Fuzz::Text(data, size);
    Fuzz::ExpectCleanRefusal([&] {
        const DataVersionString version = DataVersionString::Create(text);
        Fuzz::Expect(version.ToString() == text, "a parsed version does not print as its text");
        Fuzz::Expect(version.Major() >= 0 && version.Minor() >= 0 && version.RC() >= -1,
                     "a parsed version holds a negative number");
    });
    return 0;
}
