/*
 * Turns argument values into text, for composite strings such as "{0,8:N2}" and for single values.
 * FormatArgs walks the string, copies literal text and hands each item's argument and format to
 * FormatValue, which picks a formatter by the stored type. Integers and floating values that need
 * rounding or layout become a Number, which either StandardNumber or CustomNumber rounds and
 * writes out; plain decimal and hexadecimal integers skip that step. Malformed strings, bad
 * indexes, unknown specifiers and oversized results are reported by throwing FormatException. No
 * state is kept between calls.
 */
#include "engine/core/Format.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

// The number formatting follows the .NET algorithm: a value becomes a digit buffer (significant digits,
// a decimal scale and a sign), the buffer is rounded where the format needs it, and the standard or
// custom format lays the digits out. Doubles and floats give their exact binary value for standard
// formats, their shortest round-trip digits for "G"/"R"/no format, and 15 (double) or 7 (float)
// significant digits for custom formats, as .NET does.

namespace Engine {

namespace {

constexpr std::string_view BadFormat = "Input string was not in a correct format.";
constexpr std::string_view BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr std::string_view BadSpecifier = "Format specifier was invalid.";
// Three bytes long in UTF-8, so code that finds it at one position must then step over the two
// remaining bytes.
constexpr std::string_view PerMille = "\xE2\x80\xB0";
// Composite format limits, as in .NET.
constexpr std::size_t IndexLimit = 1000000;
// Alignment widths must stay below this, which also keeps the digit-by-digit accumulation in
// FormatArgs within int.
constexpr int WidthLimit = 1000000;
// Keeps "F999999999" from asking for a gigabyte.
constexpr int PrecisionLimit = 999;
// Format strings come from content: "{0,999999}" a thousand times would ask for gigabytes.
constexpr std::size_t OutputLimit = std::size_t{1} << 20;

// Called before text is appended, so the output is refused rather than grown past the limit. A
// result of exactly OutputLimit bytes is still accepted.
void CheckOutputRoom(std::size_t have, std::size_t adding) {
    // The subtraction is unsigned. Capping `have` first keeps it from wrapping to a huge allowance
    // if the output were already over the limit.
    if (adding > OutputLimit - std::min(have, OutputLimit))
        throw FormatException("The formatted text would be longer than " + std::to_string(OutputLimit) +
                              " bytes.");
}

// Being noreturn lets functions that return a value end a switch branch with this call and no
// return statement.
[[noreturn]] void Fail(std::string_view message) {
    throw FormatException(std::string(message));
}

// value = 0.d1 d2 d3 ... * 10^scale; digits has no leading or trailing zeros; zero has no digits.
struct Number {
    // Held as characters, most significant first. 1200 is "12" with scale 4, and 0.05 is "5" with
    // scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;
    // Decides what happens to the sign when rounding leaves zero: floating values keep it,
    // integers drop it.
    bool floating = false;
};

void TrimTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

// The scale is taken from the full digit count before trimming. 1200 gives "1200" and scale 4,
// then "12"; trimming first would turn it into 12.
Number FromUnsigned(std::uint64_t value, bool negative) {
    Number number;
    number.negative = negative;
    if (value == 0) {
        number.negative = false;
        return number;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    number.digits.assign(buffer, result.ptr);
    number.scale = static_cast<int>(number.digits.size());
    TrimTrailingZeros(number.digits);
    return number;
}

// Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude 2^63
// does not fit in int64_t.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

// Parses to_chars scientific output ("d.ddde[+-]xx") of a non-negative finite value.
Number FromScientific(const char* begin, const char* end, bool negative) {
    Number number;
    number.floating = true;
    number.negative = negative;
    const char* exponent = std::find(begin, end, 'e');
    for (const char* p = begin; p != exponent; ++p) {
        if (*p != '.') {
            number.digits += *p;
        }
    }
    int power = 0;
    const char* digitsStart = exponent + 1;
    // from_chars accepts a minus sign but not a plus sign, so "+05" would not parse unless the
    // plus is stepped over.
    if (digitsStart != end && *digitsStart == '+') {
        ++digitsStart;
    }
    std::from_chars(digitsStart, end, power);
    std::size_t leading = number.digits.find_first_not_of('0');
    // Zero prints as nothing but '0' digits. It is reduced to the empty form with scale 0, and a
    // negative zero keeps its sign flag here.
    if (leading == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return number;
    }
    number.digits.erase(0, leading);
    // Scientific text has one digit before the point, while Number has none, hence the extra 1.
    // "1.25e-03" gives digits "125" and scale -2, that is 0.125 * 10^-2.
    number.scale = power + 1 - static_cast<int>(leading);
    TrimTrailingZeros(number.digits);
    return number;
}

enum class Digits { Shortest, Exact, Custom };

template <class T>
Number FromFloating(T value, Digits mode) {
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss.
    const bool negative = std::signbit(value);
    const T magnitude = std::fabs(value);
    // 767 significant digits cover the exact expansion of any double.
    std::array<char, 800> buffer;
    std::to_chars_result result;
    switch (mode) {
    case Digits::Shortest:
        // Converted in the value's own type: a float 0.1 yields the single digit 1, where widening
        // it to double first would bring in the digits of its binary error.
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                               std::chars_format::scientific);
        break;
    case Digits::Exact:
        // Widening a float to double loses nothing, so one path gives the exact expansion of both
        // types. With 780 decimals, the leading digit, the point and an exponent of up to five
        // characters, the text stays under the 800-byte buffer.
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(magnitude),
                               std::chars_format::scientific, 780);
        break;
    case Digits::Custom:
    default:
        // The precision counts digits after the point, so 6 and 14 give 7 and 15 significant
        // digits.
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                               std::chars_format::scientific, std::is_same_v<T, float> ? 6 : 14);
        break;
    }
    if (result.ec != std::errc()) {
        Fail(BadFormat);
    }
    return FromScientific(buffer.data(), result.ptr, negative);
}

// Rounds half away from zero so that `position` digits remain (position counts from the first digit).
void RoundNumber(Number& number, int position) {
    // `position` may be zero or negative. At zero the first digit still decides: 0.6 has digits
    // "6" and scale 0, and becomes "1" with scale 1. Below zero the value is too small to round
    // up, so it becomes zero.
    std::string& digits = number.digits;
    int kept = 0;
    while (kept < position && kept < static_cast<int>(digits.size())) {
        ++kept;
    }
    if (kept == position && kept < static_cast<int>(digits.size()) && digits[kept] >= '5') {
        // Trailing nines are dropped as the carry passes through them. When all kept digits are
        // nines the value gains a place: 9.996 ("9996", scale 1) at position 3 becomes "1" with
        // scale 2, which is 10.
        while (kept > 0 && digits[kept - 1] == '9') {
            --kept;
        }
        if (kept > 0) {
            ++digits[kept - 1];
        } else {
            ++number.scale;
            digits[0] = '1';
            kept = 1;
        }
    } else {
        // Cutting the digits can expose zeros at the new end. They are removed to keep the rule
        // that digits has no trailing zeros.
        while (kept > 0 && digits[kept - 1] == '0') {
            --kept;
        }
    }
    digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
    if (digits.empty()) {
        // A floating value that rounds to zero keeps its minus sign, so -0.001 with "F2" prints
        // "-0.00". An integer zero is never negative.
        if (!number.floating) {
            number.negative = false;
        }
        number.scale = 0;
    }
}

// Reading past the end yields the zeros that trimming removed, so 1200, stored as "12", still lays
// out four digits.
char DigitAt(const Number& number, std::size_t index) {
    return index < number.digits.size() ? number.digits[index] : '0';
}

// `minDigits` pads the exponent with leading zeros and never shortens it. The value 5 with a width
// of 3 and a plus sign gives "E+005".
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    int length = static_cast<int>(result.ptr - buffer);
    out.append(static_cast<std::size_t>(std::max(0, minDigits - length)), '0');
    out.append(buffer, result.ptr);
}

// Integer part (grouped by three when `grouped`), then `decimals` fraction digits.
void AppendFixed(std::string& out, const Number& number, int decimals, bool grouped) {
    int position = number.scale;
    std::size_t next = 0;
    if (position > 0) {
        for (int i = 0; i < position; ++i) {
            out += DigitAt(number, next++);
            int remaining = position - i - 1;
            if (grouped && remaining > 0 && remaining % 3 == 0) {
                out += ',';
            }
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale means zeros stand between the point and the first digit. 0.00456
        // rounded to four places is "46" with scale -2, so two zeros come first and the two
        // decimals left take "46", giving "0.0046".
        if (position < 0) {
            int zeros = std::min(-position, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) {
            out += DigitAt(number, next++);
        }
    }
}

// `digits` counts all significant digits, including the one before the point, so 1 leaves the
// point out. 12345 rounded to three digits gives "1.23E+004".
void AppendScientific(std::string& out, const Number& number, int digits, char expChar) {
    std::size_t next = 0;
    out += DigitAt(number, next++);
    if (digits != 1) {
        out += '.';
    }
    while (--digits > 0) {
        out += DigitAt(number, next++);
    }
    // Digits are stored as 0.ddd but shown as d.dd, which lowers the exponent by one. Zero has
    // scale 0 and would otherwise show an exponent of -1.
    int exponent = number.digits.empty() ? 0 : number.scale - 1;
    AppendExponent(out, exponent, expChar, 3, true);
}

// Picks plain or scientific notation by size and prints no trailing zeros. 0.0001 has scale -3 and
// stays "0.0001", while 0.00001 has scale -4 and becomes "1E-05".
void AppendGeneral(std::string& out, const Number& number, int maxDigits, char expChar) {
    int position = number.scale;
    bool scientific = false;
    if (position > maxDigits || position < -3) {
        // Pretending the scale is 1 puts exactly one digit before the point; the true scale is
        // still read from `number` for the exponent.
        position = 1;
        scientific = true;
    }
    std::size_t next = 0;
    if (position > 0) {
        do {
            out += DigitAt(number, next++);
        } while (--position > 0);
    } else {
        out += '0';
    }
    if (next < number.digits.size() || position < 0) {
        out += '.';
        for (; position < 0; ++position) {
            out += '0';
        }
        while (next < number.digits.size()) {
            out += number.digits[next++];
        }
    }
    if (scientific) {
        AppendExponent(out, number.scale - 1, expChar, 2, true);
    }
}

struct Specifier {
    char letter = 0; // 0: custom format
    // -1 means no precision was written, which each format replaces with its own default.
    int precision = -1;
};

// Sorts a format into standard or custom. A single ASCII letter followed by at most nine digits is
// standard, and an empty format counts as 'G'. Everything else, such as "0.00" or "F1.5", keeps
// letter 0. Whether the letter is known is checked later.
Specifier ParseSpecifier(std::string_view format) {
    Specifier specifier;
    if (format.empty()) {
        specifier.letter = 'G';
        return specifier;
    }
    char first = format[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) {
        return specifier;
    }
    std::string_view rest = format.substr(1);
    // Nine digits is the most that always fits an int, so the conversion below cannot overflow.
    if (rest.size() > 9 ||
        !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return specifier;
    }
    specifier.letter = first;
    if (!rest.empty()) {
        std::from_chars(rest.data(), rest.data() + rest.size(), specifier.precision);
        if (specifier.precision > PrecisionLimit) {
            Fail("Precision specifier is too large.");
        }
    }
    return specifier;
}

// The standard formats shared by integers and floating point, on an already built digit buffer.
// `shortestDigits` is the general-format width of an unrounded floating value (-1 for integers).
std::string StandardNumber(Number number, Specifier specifier, int shortestDigits) {
    std::string out;
    const char letter = specifier.letter;
    int precision = specifier.precision;
    switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        if (precision < 0) {
            precision = 2;
        }
        // The sign is tested after rounding because rounding may clear it. 2.5 with "F0" has
        // digits "25" and scale 1, so one digit is kept and the 5 rounds it up to "3".
        RoundNumber(number, number.scale + precision);
        if (number.negative) {
            out += '-';
        }
        AppendFixed(out, number, precision, letter == 'N' || letter == 'n');
        return out;
    }
    case 'E':
    case 'e': {
        if (precision < 0) {
            precision = 6;
        }
        // The precision of "E" counts decimals, while rounding and layout count significant
        // digits, so the digit before the point is added.
        ++precision;
        RoundNumber(number, precision);
        if (number.negative) {
            out += '-';
        }
        AppendScientific(out, number, precision, letter);
        return out;
    }
    case 'G':
    case 'g':
    case 'R':
    case 'r': {
        const char expChar = (letter == 'G' || letter == 'R') ? 'E' : 'e';
        int maxDigits = precision;
        // 'R' ignores a written precision, and "G0" behaves like "G". Both then use the width
        // passed by the caller.
        if (letter == 'R' || letter == 'r' || maxDigits < 1) {
            maxDigits = shortestDigits >= 0 ? shortestDigits : static_cast<int>(number.digits.size());
        }
        RoundNumber(number, maxDigits);
        if (number.negative) {
            out += '-';
        }
        AppendGeneral(out, number, maxDigits, expChar);
        return out;
    }
    case 'P':
    case 'p': {
        if (precision < 0) {
            precision = 2;
        }
        if (!number.digits.empty()) {
            // Multiplies by 100 by moving the point, with no arithmetic error. 0.1234 with "P1"
            // goes from scale 0 to 2, keeps three digits and prints "12.3 %".
            number.scale += 2;
        }
        RoundNumber(number, number.scale + precision);
        if (number.negative) {
            out += '-';
        }
        AppendFixed(out, number, precision, true);
        out += " %";
        return out;
    }
    default:
        Fail(BadSpecifier);
    }
}

// ---- custom formats ("00", "#,0.##", "0.0E+0", "0;(0);zero") ----

bool IsPerMille(std::string_view format, std::size_t at) {
    return format.substr(at, PerMille.size()) == PerMille;
}

// Start of the section for a positive (0), negative (1) or zero (2) value; 0 when it is missing or empty.
std::size_t FindSection(std::string_view format, int section) {
    // Semicolons inside quotes or after a backslash do not separate sections, so both are skipped.
    // For section 1 of "0;(0)" the result is 2, the offset of the opening parenthesis.
    if (section == 0) {
        return 0;
    }
    std::size_t src = 0;
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < format.size()) {
                ++src;
            }
        } else if (ch == ';') {
            if (--section != 0) {
                continue;
            }
            if (src < format.size() && format[src] != ';') {
                return src;
            }
            return 0;
        }
    }
    return 0;
}

// Works in two passes over one section. The first counts placeholders and finds the point,
// grouping, scaling and exponent, which settles the rounding; the second writes the text. Both
// passes must skip quotes, escapes and exponents the same way, or the counts no longer match the
// placeholders met while writing.
std::string CustomNumber(Number number, std::string_view format) {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = std::numeric_limits<int>::max();
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;

    std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    // Runs a second time only when rounding turns a nonzero value into zero and that selects
    // another section. The counters are reset because they describe one section.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = std::numeric_limits<int>::max();
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (src < format.size() && format[src] != ';') {
            char ch = format[src++];
            switch (ch) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == std::numeric_limits<int>::max()) {
                    // Remembers how many placeholders come before the first '0'. From there to the
                    // point, missing digits are shown as zeros.
                    firstDigit = digitCount;
                }
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) {
                    decimalPos = digitCount;
                }
                break;
            case ',':
                // A comma counts only after a placeholder and before the point. Adjacent commas
                // are tallied together; a comma at a later digit position proves the earlier one
                // was for grouping.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) {
                    ++src;
                }
                break;
            case 'E':
            case 'e':
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                     format[src + 1] == '0')) {
                    // Steps over the exponent's zeros so that they are not counted as digit
                    // placeholders.
                    while (++src < format.size() && format[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default:
                if (IsPerMille(format, src - 1)) {
                    scaleAdjust += 3;
                    src += PerMille.size() - 1;
                }
                break;
            }
        }
        if (decimalPos < 0) {
            decimalPos = digitCount;
        }
        if (thousandPos >= 0) {
            // Commas directly before the point divide by 1000 each; others turn grouping on. In
            // "0,," both sit at position 1, so 1234567 loses 6 from its scale and prints "1".
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Scientific formats keep as many significant digits as there are placeholders. Other
            // formats keep the integer digits plus one for each placeholder after the point.
            int position = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, position);
            if (number.digits.empty()) {
                std::size_t zeroSection = FindSection(format, 2);
                // 0.01 with "0.0;-0.0;nil" rounds to nothing and restarts in the last section,
                // printing "nil". The digits are now empty, so the next pass takes the other
                // branch, does not scale again and ends the loop.
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            number.scale = 0;
        }
        break;
    }
    // A result that shows as zero carries no sign.
    if (number.digits.empty()) {
        number.negative = false;
    }

    // From here both values are positions relative to the point. For "000.00#" firstDigit becomes
    // 3, the integer places always shown, and lastDigit becomes -2, for two decimals always shown.
    // 1.5 then prints "001.50".
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // `digPos` is the place of the next digit: 1 for units, 0 for the first decimal. `adjust`
        // is how many integer digits the value has beyond the placeholders, or, when negative, how
        // many placeholders lack a digit.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }

    // Positions (counted from the decimal point) after which a group separator goes.
    std::vector<int> separators;
    if (thousandSeps) {
        // Counts the integer digits that will really appear, so unused '#' places get no
        // separators. 1234567 with "#,##0" has seven, giving separators at 3 and 6 and the text
        // "1,234,567".
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = std::max(firstDigit, totalDigits);
        for (int group = 3; numDigits > group; group += 3) {
            separators.push_back(group);
        }
    }
    int separatorIndex = static_cast<int>(separators.size()) - 1;

    std::string out;
    // Only the first section gets an automatic minus. A separate negative section supplies its own
    // marks, so -5 with "0;(0)" prints "(5)".
    if (number.negative && section == 0) {
        out += '-';
    }
    bool decimalWritten = false;
    std::size_t next = 0;
    auto appendSeparatorIfDue = [&]() {
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 && digPos == separators[separatorIndex] + 1) {
            out += ',';
            --separatorIndex;
        }
    };

    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        char ch = format[src++];
        // Digits that have no placeholder of their own are written before the first one. 1234 with
        // "0" has adjust 3, so "123" comes out here and the placeholder itself gives "4".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += next < number.digits.size() ? number.digits[next++] : '0';
                appendSeparatorIfDue();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char digit;
            // While the value has fewer integer digits than placeholders, a place shows '0' from
            // the first '0' placeholder on and nothing before it. No digit of the value is used
            // up.
            if (adjust < 0) {
                ++adjust;
                digit = digPos <= firstDigit ? '0' : '\0';
            } else {
                digit = next < number.digits.size() ? number.digits[next++] : digPos > lastDigit ? '0' : '\0';
            }
            if (digit != '\0') {
                out += digit;
                appendSeparatorIfDue();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) {
                break;
            }
            // The point appears only if a decimal is forced or digits remain for the places after
            // it, so 3 with "0.##" prints "3" with no trailing point.
            if (lastDigit < 0 || (decimalPos < digitCount && next < number.digits.size())) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case '%':
            out += '%';
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != ch) {
                out += format[src++];
            }
            if (src < format.size()) {
                ++src;
            }
            break;
        case '\\':
            if (src < format.size()) {
                out += format[src++];
            }
            break;
        case 'E':
        case 'e': {
            // Reached for a plain letter and also for a second exponent, since the flag is cleared
            // once one is written. The sign and zeros after it are copied as text so that they are
            // not taken for placeholders.
            if (!scientific) {
                out += ch;
                if (src < format.size()) {
                    if (format[src] == '+' || format[src] == '-') {
                        out += format[src++];
                    }
                    while (src < format.size() && format[src] == '0') {
                        out += format[src++];
                    }
                }
                break;
            }
            bool positiveSign = false;
            int zeros = 0;
            if (src < format.size() && format[src] == '0') {
                ++zeros;
            } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                positiveSign = true;
            } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
            } else {
                out += ch;
                break;
            }
            while (++src < format.size() && format[src] == '0') {
                ++zeros;
            }
            zeros = std::min(zeros, 10);
            // The exponent makes up for the digits shown before the point. 12345 with "0.0E+0"
            // keeps "12", has scale 5 and one integer place, and prints "1.2E+4".
            int exponent = number.digits.empty() ? 0 : number.scale - decimalPos;
            AppendExponent(out, exponent, ch, zeros, positiveSign);
            // Only the first exponent in a section carries the value.
            scientific = false;
            break;
        }
        default:
            if (IsPerMille(format, src - 1)) {
                out += PerMille;
                src += PerMille.size() - 1;
            } else {
                out += ch;
            }
            break;
        }
    }
    return out;
}

// ---- values ----

std::string FormatHex(std::uint64_t bits, bool upper, int precision) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits(buffer, result.ptr);
    if (upper) {
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    }
    // Precision is a minimum width. The default of -1 adds nothing, and longer numbers are not
    // cut.
    if (precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    }
    return digits;
}

// The padding goes between sign and digits, and the sign is not counted: -5 with precision 3 gives
// "-005".
std::string FormatDecimal(std::uint64_t magnitude, bool negative, int precision) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    std::string out;
    if (negative) {
        out += '-';
    }
    int length = static_cast<int>(result.ptr - buffer);
    if (precision > length) {
        out.append(static_cast<std::size_t>(precision - length), '0');
    }
    out.append(buffer, result.ptr);
    return out;
}

// `bits` is the two's complement pattern of the value in its own width, for "X".
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits,
                          std::string_view format) {
    // Formats that need no rounding return early and skip the digit buffer. "G" with a precision
    // does not: 12345 with "G2" goes through StandardNumber and gives "1.2E+04".
    Specifier specifier = ParseSpecifier(format);
    switch (specifier.letter) {
    case 'G':
    case 'g':
        if (specifier.precision < 1) {
            return FormatDecimal(magnitude, negative, 0);
        }
        break;
    case 'R':
    case 'r':
        return FormatDecimal(magnitude, negative, 0);
    case 'D':
    case 'd':
        return FormatDecimal(magnitude, negative, specifier.precision);
    case 'X':
    case 'x':
        return FormatHex(bits, specifier.letter == 'X', specifier.precision);
    default:
        break;
    }
    Number number = FromUnsigned(magnitude, negative);
    if (specifier.letter == 0) {
        return CustomNumber(std::move(number), format);
    }
    return StandardNumber(std::move(number), specifier, -1);
}

template <class T>
std::string FormatFloating(T value, std::string_view format) {
    // NaN and infinities are answered before the format is looked at, because FromFloating and its
    // digit parsing need a finite value.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    Specifier specifier = ParseSpecifier(format);
    constexpr int generalDigits = std::is_same_v<T, float> ? 7 : 15;
    switch (specifier.letter) {
    case 0:
        return CustomNumber(FromFloating(value, Digits::Custom), format);
    case 'G':
    case 'g':
        // An explicit precision rounds the exact binary value. Without one, the shortest digits
        // that read back as the same value are used.
        if (specifier.precision > 0) {
            return StandardNumber(FromFloating(value, Digits::Exact), specifier, -1);
        }
        [[fallthrough]];
    case 'R':
    case 'r': {
        Number number = FromFloating(value, Digits::Shortest);
        // The width is at least the digit count, so the rounding in StandardNumber changes
        // nothing. It also sets where scientific notation starts: the double 1e14 has scale 15 and
        // prints in full, while 1e15 has scale 16 and prints "1E+15".
        int width = std::max(static_cast<int>(number.digits.size()), generalDigits);
        specifier.precision = -1;
        return StandardNumber(std::move(number), specifier, width);
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'E':
    case 'e':
    case 'P':
    case 'p':
        return StandardNumber(FromFloating(value, Digits::Exact), specifier, -1);
    default:
        Fail(BadSpecifier);
    }
}

// Visitor with one overload for each type an argument can hold. Empty values, booleans and strings
// ignore the format, even an invalid one.
struct ValueFormatter {
    std::string_view format;
    unsigned integerBytes;

    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(std::int64_t value) const {
        std::uint64_t bits = static_cast<std::uint64_t>(value);
        // Cuts the sign extension down to the argument's own width, so -1 held as one byte prints
        // "FF" with "X" and not sixteen digits. Eight bytes are excluded because shifting a 64-bit
        // value by 64 is undefined.
        if (integerBytes < 8) {
            bits &= (std::uint64_t{1} << (integerBytes * 8)) - 1;
        }
        return FormatInteger(Magnitude(value), value < 0, bits, format);
    }
    std::string operator()(std::uint64_t value) const { return FormatInteger(value, false, value, format); }
    std::string operator()(double value) const { return FormatFloating(value, format); }
    std::string operator()(float value) const { return FormatFloating(value, format); }
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Alignment counts characters, not UTF-8 bytes.
std::size_t CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Leaving them out counts code points, so a
    // combining mark still counts as a character of its own.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string FormatValue(const FormatArg& value, std::string_view formatString) {
    return std::visit(ValueFormatter{formatString, value.IntegerBytes()}, value.Value());
}

// Arguments may be used repeatedly, in any order or not at all. An error anywhere throws, and the
// text built so far is discarded.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const std::size_t length = format.size();
    std::size_t pos = 0;
    std::string itemFormat;
    while (pos < length) {
        char ch = format[pos++];
        // Outside an item a closing brace must be doubled to stand for itself; a single one is an
        // error.
        if (ch == '}') {
            if (pos < length && format[pos] == '}') {
                ++pos;
                CheckOutputRoom(out.size(), 1);
                out += '}';
                continue;
            }
            Fail(BadFormat);
        }
        if (ch != '{') {
            CheckOutputRoom(out.size(), 1);
            out += ch;
            continue;
        }
        if (pos < length && format[pos] == '{') {
            ++pos;
            CheckOutputRoom(out.size(), 1);
            out += '{';
            continue;
        }

        // "{index[,alignment][:format]}"
        if (pos >= length || !IsDigit(format[pos])) {
            Fail(BadFormat);
        }
        std::size_t index = 0;
        while (pos < length && IsDigit(format[pos])) {
            index = index * 10 + static_cast<std::size_t>(format[pos++] - '0');
            // Tested after every digit, so a long run of digits is rejected before the index can
            // overflow.
            if (index >= IndexLimit) {
                Fail(BadFormat);
            }
        }
        while (pos < length && format[pos] == ' ') {
            ++pos;
        }
        int width = 0;
        bool leftAlign = false;
        if (pos < length && format[pos] == ',') {
            ++pos;
            while (pos < length && format[pos] == ' ') {
                ++pos;
            }
            if (pos < length && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= length || !IsDigit(format[pos])) {
                Fail(BadFormat);
            }
            while (pos < length && IsDigit(format[pos])) {
                width = width * 10 + (format[pos++] - '0');
                if (width >= WidthLimit) {
                    Fail(BadFormat);
                }
            }
            while (pos < length && format[pos] == ' ') {
                ++pos;
            }
        }
        itemFormat.clear();
        if (pos < length && format[pos] == ':') {
            ++pos;
            // Braces inside an item's format are doubled too. In "{0:0}}}" the first two closing
            // braces form one literal brace and the third ends the item, so 5 prints "5}".
            while (true) {
                if (pos >= length) {
                    Fail(BadFormat);
                }
                char c = format[pos++];
                if (c == '{') {
                    if (pos < length && format[pos] == '{') {
                        ++pos;
                    } else {
                        Fail(BadFormat);
                    }
                } else if (c == '}') {
                    if (pos < length && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back onto the brace so that the check below finds it, just as for
                        // an item without a format.
                        --pos;
                        break;
                    }
                }
                itemFormat += c;
            }
        }
        if (pos >= length || format[pos] != '}') {
            Fail(BadFormat);
        }
        ++pos;
        // Checked once the whole item has been read, so a syntax error within the item is reported
        // ahead of a bad index.
        if (index >= args.size()) {
            Fail(BadIndex);
        }

        std::string text = FormatValue(args[index], itemFormat);
        std::size_t characters = CharacterCount(text);
        // The comparison guards the unsigned subtraction. Text wider than the alignment is kept
        // whole, and "ab" with width 6 gets four spaces.
        std::size_t padding =
            static_cast<std::size_t>(width) > characters ? static_cast<std::size_t>(width) - characters : 0;
        // Padding counts characters, but room is measured in bytes, so the text adds its byte
        // size.
        CheckOutputRoom(out.size(), padding + text.size());
        if (!leftAlign) {
            out.append(padding, ' ');
        }
        out += text;
        if (leftAlign) {
            out.append(padding, ' ');
        }
    }
    return out;
}

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    // The span is built explicitly because passing the vector itself would select this same
    // overload again.
    return FormatArgs(format, std::span<const FormatArg>(args.data(), args.size()));
}

} // namespace Engine
