/*
 * Parses a version text from left to right with a single position that each part moves forward.
 * Create reads the major, then the optional minor and release candidate, and accepts the text only
 * if the position ends at its end. "2.3-rc4" gives 2, 3 and 4; "2-rc" fails because no digit
 * follows the marker.
 */
#include "packages/data-storage/Runtime/Versioning/DataVersionString.h"

#include "engine/core/Exceptions.h"

#include <limits>
#include <optional>

namespace Kelmora::DataStorage::Versioning {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads one run of digits at `position`; none when there is no digit there or the number exceeds 32 bits.
std::optional<std::int32_t> ReadNumber(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    std::int64_t value = 0;
    bool overflow = false;
    while (position < text.size() && IsDigit(text[position])) {
        value = value * 10 + (text[position] - '0');
        // Capping the value keeps the 64-bit sum from overflowing on a long run of digits, while
        // the flag remembers that the number is invalid: 2147483648 is one above the limit and
        // yields none.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            overflow = true;
            value = std::numeric_limits<std::int32_t>::max();
        }
        ++position;
    }
    if (position == start || overflow) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

DataVersionString DataVersionString::Create(std::string_view text) {
    auto fail = [&]() {
        return Engine::FormatException("Некорректно заданаая версия данных " + std::string(text));
    };

    // The end anchor of the rule also matches before one final line feed.
    std::string_view body = text;
    if (!body.empty() && body.back() == '\n') {
        body.remove_suffix(1);
    }

    DataVersionString version;
    std::size_t position = 0;
    const auto major = ReadNumber(body, position);
    if (!major) {
        throw fail();
    }
    version.major = *major;
    if (position < body.size() && body[position] == '.') {
        ++position;
        const auto minor = ReadNumber(body, position);
        if (!minor) {
            throw fail();
        }
        version.minor = *minor;
    }
    // The position is never beyond the end, so substr gives a short or empty view here and does
    // not throw.
    if (body.substr(position, 3) == "-rc") {
        position += 3;
        const auto rc = ReadNumber(body, position);
        if (!rc) {
            throw fail();
        }
        version.rc = *rc;
    }
    // Leftover characters are an error, as in "1.2x" or "1.2.3".
    if (position != body.size()) {
        throw fail();
    }
    // Keeps the text as given, final line feed included, so "2\n" and "2" have equal numbers but
    // different String() values.
    version.text = std::string(text);
    return version;
}

} // namespace Kelmora::DataStorage::Versioning
