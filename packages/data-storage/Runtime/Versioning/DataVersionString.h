#pragma once

#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Kelmora::DataStorage::Versioning {

// A data version text such as "1", "2.3", "2.3-rc4" or "3-rc1": a major number, optionally "." and a
// minor number, optionally "-rc" and a release-candidate number. The rule is the expression
// dataVersionFormat, where "$" also accepts one final line feed ("2\n" is valid). The parser is written
// by hand and takes ASCII digits only; each number is a signed 32-bit decimal.
class DataVersionString {
public:
    static constexpr std::string_view dataVersionFormat =
        R"(^(?<major>\d+)(?:\.(?<minor>\d+))?(?:-rc(?<rc>\d+))?$)";
    static constexpr std::int32_t undefined = -1;

    DataVersionString() = default;

    // FormatException "Некорректно заданаая версия данных <text>" for a text that breaks the rule or holds
    // a number beyond 32 bits.
    static DataVersionString Create(std::string_view text);

    std::int32_t Major() const noexcept { return major; }
    std::int32_t Minor() const noexcept { return minor; }
    std::int32_t RC() const noexcept { return rc; }
    const std::string& String() const noexcept { return text; }
    bool IsValid() const noexcept { return major > 0; }
    bool IsRC() const noexcept { return major > 0 && rc >= 0; }
    const std::string& ToString() const noexcept { return text; }

private:
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t rc = undefined;
    std::string text;
};

} // namespace Kelmora::DataStorage::Versioning

ENGINE_TYPE_NAME(Kelmora::DataStorage::Versioning::DataVersionString,
                 "Kelmora.DataStorage.Versioning.DataVersionString")
