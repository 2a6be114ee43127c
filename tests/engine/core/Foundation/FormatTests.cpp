/*
 * Pins down composite formatting that follows C# rules, from placing items in a string to the
 * digits of each number format. Format turns its arguments into FormatArg values, and FormatArgs
 * takes such values directly, so both entries must give the same text. The number tests are tables
 * that ExpectTable runs through FormatArgs, one value per row as argument 0. Other tests cover bad
 * input, which must end in FormatException, and the limit on the length of the result. No state
 * passes from one test to another.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Format;
using Engine::FormatArg;

struct Case {
    const char* format;
    FormatArg value;
    const char* expected;
};

// Adds the format string to a failure message, because the line reported is the one in this loop
// and not the row.
void ExpectTable(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::FormatArgs(c.format, {c.value}), c.expected) << "format " << c.format;
    }
}

} // namespace

namespace FormatTestTypes {

// Has no ToString, so it formats as its underlying number: Green gives 5.
enum class Color { Red = 2, Green = 5 };
enum class Mood { Calm, Angry };
// Sits in the enum's own namespace so that argument-dependent lookup can find it; a Mood then
// prints as a name instead of a number.
std::string ToString(Mood mood) {
    return mood == Mood::Calm ? "Calm" : "Angry";
}
// The one-byte underlying type checks that an enum value prints as the number 200 and not as a
// character.
enum Plain : std::uint8_t { PlainValue = 200 };

struct Point {
    int x = 0;
    int y = 0;
    std::string ToString() const { return Format("({0}, {1})", x, y); }
};

} // namespace FormatTestTypes

TEST(Format, PlacesArgumentsByIndexRepeatedAndOutOfOrder) {
    EXPECT_EQ(Format("{0} {1}", "a", 2), "a 2");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("plain text"), "plain text");
    // Surplus arguments are ignored; only an index with no argument is an error.
    EXPECT_EQ(Format("{0}", 1, "unused"), "1");
    EXPECT_EQ(Format("Bearer {0}", "abc.def"), "Bearer abc.def");
    EXPECT_EQ(Format("Background downloading: {0}/{1}", 3, 10), "Background downloading: 3/10");
    EXPECT_EQ(Format("{0}={1}&", "key", "зн"), "key=зн&");
    EXPECT_EQ(Format("{0:00}:{1:00}", 3, 7), "03:07");
}

TEST(Format, EscapedBracesAreLiteral) {
    EXPECT_EQ(Format("{{0}}"), "{0}");
    // Reads from the left as an escaped brace, the item {0} and another escaped brace, which gives
    // {5}.
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("a}}b{{c"), "a}b{c");
}

// The width is a minimum and never cuts text, as "abcd" in width 3 shows. It counts characters,
// not UTF-8 bytes: "да" takes four bytes but two characters, so width 4 adds two spaces. The item
// format runs before padding, so 2.25 becomes "2.3" and then gets three spaces.
TEST(Format, AlignmentPadsWithSpacesCountingCharacters) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,3}]", "abcd"), "[abcd]");
    EXPECT_EQ(Format("[{0,6:F1}]", 2.25), "[   2.3]");
    // Spaces are allowed after the index and around the alignment, though not before the index,
    // where "{ 0}" is malformed.
    EXPECT_EQ(Format("[{0 , -4 :00}]", 7), "[07  ]");
    EXPECT_EQ(Format("[{0,-4}]", "да"), "[да  ]");
    EXPECT_EQ(Format("[{0,3}]", nullptr), "[   ]");
}

TEST(Format, ValueKindsPrintAsCSharpDoes) {
    const char* nullText = nullptr;
    std::string text = "str";
    std::string_view view = "view";
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", text, view, 'c', "lit"), "str|view|c|lit");
    // A null char pointer counts as a null value and prints nothing, just like nullptr.
    EXPECT_EQ(Format("[{0}][{1}]", nullptr, nullText), "[][]");
    // One-byte integers print as numbers, while a plain char prints as text.
    EXPECT_EQ(Format("{0} {1}", std::int8_t{-128}, std::uint8_t{255}), "-128 255");
    EXPECT_EQ(Format("{0} {1}", std::int16_t{-300}, std::uint16_t{65535}), "-300 65535");
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Format("{0} {1}", FormatTestTypes::Color::Green, FormatTestTypes::PlainValue), "5 200");
    EXPECT_EQ(Format("{0}", FormatTestTypes::Mood::Angry), "Angry");
    EXPECT_EQ(Format("{0}", FormatTestTypes::Point{1, -2}), "(1, -2)");
}

TEST(Format, FormatStringIsIgnoredForTextAndBool) {
    EXPECT_EQ(Format("{0:00}", "ab"), "ab");
    EXPECT_EQ(Format("{0:F2}", true), "True");
    EXPECT_EQ(Format("{0:X}", 'z'), "z");
}

// Prints the fewest digits that read back as the same value. Floats must stay floats: 0.1f widened
// to double would need many more digits than "0.1". Doubles switch to exponent form at 1E+15 and
// below 0.0001. For floats size alone does not decide: 1e7f gives "1E+07", yet the larger
// 16777216.0f prints in full because it needs eight significant digits.
TEST(Format, FloatingPointWithoutFormatIsShortestRoundTrip) {
    ExpectTable({
        {"{0}", 0.1, "0.1"},
        {"{0}", 1.5, "1.5"},
        {"{0}", 75.5, "75.5"},
        {"{0}", 3.0, "3"},
        {"{0}", -60.0, "-60"},
        {"{0}", 123.456, "123.456"},
        {"{0}", 1e-5, "1E-05"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 1e20, "1E+20"},
        {"{0}", 1e14, "100000000000000"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 1.0 / 3.0, "0.3333333333333333"},
        {"{0}", std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {"{0}", -0.0, "-0"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0}", std::numeric_limits<double>::infinity(), "Infinity"},
        {"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 0.3f, "0.3"},
        {"{0}", 1.0f / 3.0f, "0.33333334"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 16777216.0f, "16777216"},
        {"{0}", 1e-5f, "1E-05"},
        {"{0:R}", 0.1, "0.1"},
        {"{0:G}", 2.5, "2.5"},
        {"{0:G3}", 1234.0, "1.23E+03"},
        {"{0:g3}", 0.00001234, "1.23e-05"},
        {"{0:G2}", 0.125, "0.13"},
        {"{0:0.00}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0:F2}", -std::numeric_limits<float>::infinity(), "-Infinity"},
    });
}

// A 0 forces a digit and a # prints only a significant one. Commas at the end of the digits divide
// by 1000 each, so "0,," turns 1234567890 into 1234.56789 and prints 1235. A ‰ multiplies by 1000,
// so 0.0125 becomes 12.5 and rounds to 13. Sections split by semicolons serve positive, negative
// and zero values; the negative section prints no minus of its own, and 0.2 lands in the zero
// section because it rounds to 0.
TEST(Format, CustomDigitPlaceholders) {
    ExpectTable({
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:000}", -5, "-005"},
        {"{0:00}", 0.5, "01"},
        {"{0:00}", 59.5, "60"},
        {"{0:00}", 7.4f, "07"},
        {"{0:0.0}", 2.25, "2.3"},
        // Custom formats round the 15-digit value, so 0.35 (binary 0.34999...) rounds up, unlike F1.
        {"{0:0.0}", 0.35, "0.4"},
        {"{0:0.0}", 3, "3.0"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 1.0, "1"},
        {"{0:0.##}", 1.236, "1.24"},
        {"{0:0.##}", 0.001, "0"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:#,0}", 1234567, "1,234,567"},
        {"{0:#,0}", -1234, "-1,234"},
        {"{0:#,0}", 12, "12"},
        {"{0:#,0}", 0, "0"},
        {"{0:#,0}", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"{0:#,##0.00}", 1234567.891, "1,234,567.89"},
        {"{0:0,,}", 1234567890, "1235"},
        {"{0:0%}", 0.25, "25%"},
        {"{0:0.0E+0}", 12345.0, "1.2E+4"},
        {"{0:0.00e00}", 0.000123, "1.23e-04"},
        {"{0:0;(0)}", -5, "(5)"},
        {"{0:0;(0);zero}", 0, "zero"},
        {"{0:0;(0);zero}", 0.2, "zero"},
        {"{0:'#'0}", 4, "#4"},
        {"{0:\\#0}", 4, "#4"},
        {"{0:abc}", 4, "abc"},
        {"{0:0‰}", 0.0125, "13‰"},
        {"{0:0}", 1e20, "100000000000000000000"},
        {"{0:0.00}", 1.005, "1.01"},
    });
}

// The sign is decided after rounding: -0.4 rounds to 0 and loses it, -0.6 rounds to 1 and keeps
// it. F0 differs and prints "-0" for -0.4.
TEST(Format, CustomFormatDropsSignOfAZeroResult) {
    ExpectTable({
        {"{0:00}", -0.4, "00"},
        {"{0:0.0}", -0.04, "0.0"},
        {"{0:00}", -0.0, "00"},
        {"{0:00}", -0.6, "-01"},
    });
}

// Rounds the exact binary value, so 1.005, stored slightly below that number, gives "1.00" here
// but "1.01" with the custom format 0.00. Exact ties such as 0.25 and 2.5 move away from zero.
// Without a precision, F and N use two decimals.
TEST(Format, FixedAndNumberRoundHalfAwayFromZeroOnTheExactValue) {
    ExpectTable({
        {"{0:F1}", 0.25, "0.3"},
        {"{0:F1}", 0.35, "0.3"},
        {"{0:F1}", -0.25, "-0.3"},
        {"{0:F1}", 2.0, "2.0"},
        {"{0:F2}", 1.005, "1.00"},
        {"{0:F2}", 3, "3.00"},
        {"{0:F}", 1.0, "1.00"},
        {"{0:F0}", 0.5, "1"},
        {"{0:F0}", 1.5, "2"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -0.4, "-0"},
        {"{0:F1}", -0.04, "-0.0"},
        {"{0:F3}", 0.1f, "0.100"},
        {"{0:F10}", 0.1f, "0.1000000015"},
        {"{0:F1}", 1e21, "1000000000000000000000.0"},
        {"{0:N0}", 1234567.891, "1,234,568"},
        {"{0:N2}", 1234.5, "1,234.50"},
        {"{0:N2}", -1234.567, "-1,234.57"},
        {"{0:N}", 1000, "1,000.00"},
        {"{0:N1}", 0.05, "0.1"},
        {"{0:n0}", 999.5, "1,000"},
    });
}

// The precision of D counts digits without the sign, so -5 with D2 is "-05". X prints two's
// complement at the width of the source type: -1 gives eight F digits as an int but four as an
// int16_t, so the width must survive the widening to 64 bits.
TEST(Format, IntegerStandardFormats) {
    ExpectTable({
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:D}", 123, "123"},
        {"{0:d5}", std::uint64_t{42}, "00042"},
        {"{0:X}", 255, "FF"},
        {"{0:x2}", 10, "0a"},
        {"{0:X8}", 0xABC, "00000ABC"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", std::int16_t{-1}, "FFFF"},
        {"{0:x}", std::int8_t{-2}, "fe"},
        {"{0:X}", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:G}", 12345, "12345"},
        {"{0:G2}", 12345, "1.2E+04"},
        {"{0:E2}", 12345, "1.23E+004"},
    });
}

// P multiplies by 100, groups thousands and puts a space before the sign, so 12.5 becomes "1,250
// %". E writes at least three exponent digits, where G writes at least two.
TEST(Format, PercentAndExponentialStandardFormats) {
    ExpectTable({
        {"{0:P0}", 0.5, "50 %"},
        {"{0:P1}", 0.1234, "12.3 %"},
        {"{0:P}", 0.25, "25.00 %"},
        {"{0:P0}", 12.5, "1,250 %"},
        {"{0:P0}", 1, "100 %"},
        {"{0:P0}", -0.5, "-50 %"},
        {"{0:E2}", 1234.5, "1.23E+003"},
        {"{0:e3}", -0.000123456, "-1.235e-004"},
        {"{0:E}", 0.0, "0.000000E+000"},
        {"{0:E0}", 25.0, "3E+001"},
    });
}

TEST(Format, MalformedFormatThrowsFormatException) {
    // Two arguments are passed below, so items that use index 0 fail for their syntax and not for
    // a missing value.
    const char* malformed[] = {"{0",     "{}",      "{a}",   "}",         "{0:F2",
                               "{0,}",   "{ 0}",    "{0,-}", "{0,5",      "x{0}}x",
                               "{0{1}}", "{0:a{b}", "{-1}",  "{1000000}", "{0,1000000}"};
    for (const char* format : malformed) {
        EXPECT_THROW(Format(format, 1, 2), Engine::FormatException) << format;
    }
}

TEST(Format, IndexBeyondArgumentsThrowsFormatException) {
    EXPECT_THROW(Format("{0}"), Engine::FormatException);
    EXPECT_THROW(Format("{0}{1}", 1), Engine::FormatException);
    EXPECT_THROW(Engine::FormatArgs("{2}", {1, 2}), Engine::FormatException);
}

// X and D accept integers only, and an excessive precision is refused like an unknown letter.
TEST(Format, UnknownSpecifierForTheTypeThrowsFormatException) {
    EXPECT_THROW(Format("{0:X}", 1.5), Engine::FormatException);
    EXPECT_THROW(Format("{0:D2}", 1.5f), Engine::FormatException);
    EXPECT_THROW(Format("{0:K}", 1), Engine::FormatException);
    EXPECT_THROW(Format("{0:F1000}", 1), Engine::FormatException);
}

TEST(Format, BracesInsideItemFormatMayBeEscaped) {
    // The doubled brace stands for one brace inside the item format, leaving 0'}' to apply: a
    // digit followed by a quoted brace.
    EXPECT_EQ(Format("{0:0'}}'}", 5), "5}");
}

TEST(Format, ArbitraryFormatTextEitherFormatsOrThrowsFormatException) {
    // Walks many generated item formats through every value kind; the sanitizers catch any overrun.
    const std::string alphabet = "0#.,;%Ee+-'\"\\{}:X9FNDPGR ab\xE2\x80\xB0";
    const std::vector<FormatArg> values{FormatArg(0),      FormatArg(-7),     FormatArg(123456789u),
                                        FormatArg(0.0),    FormatArg(-0.35),  FormatArg(1e300),
                                        FormatArg(5e-324), FormatArg(2.5f),   FormatArg("text"),
                                        FormatArg(true),   FormatArg(nullptr)};
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps by definition, and the fixed seed repeats the same sequence on
        // each run, so a failure can be reproduced. The shift drops the low bits, which vary least
        // in such a generator.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 4000; ++round) {
        std::string item;
        const std::size_t length = next() % 12;
        for (std::size_t i = 0; i < length; ++i) {
            // Picks single bytes, so the three-byte ‰ can be split and broken UTF-8 is tried as
            // well.
            item += alphabet[next() % alphabet.size()];
        }
        const std::string format = "{0:" + item + "}";
        for (const auto& value : values) {
            try {
                // The result is not checked; an exception of another type would escape the catch
                // and fail the test.
                Engine::FormatArgs(format, {value});
            } catch (const Engine::FormatException&) {
            }
        }
    }
}

// Format strings come from content (a label's "format"): the whole result is capped at 1 MiB.
TEST(Format, AResultLongerThanOneMebibyteIsAFormatException) {
    std::string wide;
    for (int i = 0; i < 1100; ++i)
        wide += "{0,999999}";
    // Each item is within the width limit, but 1100 of them would ask for about 1.1 billion
    // characters, so the cap has to hold for the sum.
    EXPECT_THROW(Format(wide, 1), Engine::FormatException);
    EXPECT_THROW(Format("{0,-999999}{0,-999999}", "x"), Engine::FormatException);
    EXPECT_THROW(Format(std::string((1u << 20) + 1, 'a')), Engine::FormatException);
    // 1048575 literal characters plus the two of "12" make 1048577, one over the cap; the last
    // check below starts one character shorter and lands exactly on it.
    EXPECT_THROW(Format(std::string((1u << 20) - 1, 'a') + "{0}", 12), Engine::FormatException);

    EXPECT_EQ(Format("{0,999999}", 1).size(), 999999u);
    EXPECT_EQ(Format(std::string((1u << 20) - 2, 'a') + "{0}", 12).size(), std::size_t{1} << 20);
}

// Integers are widened to 64 bits but keep their signedness, float and double stay apart because
// their shortest digits differ, and a char is stored as text.
TEST(FormatArg, KeepsTheCSharpReadyValue) {
    EXPECT_TRUE(FormatArg().IsNull());
    EXPECT_TRUE(FormatArg(nullptr).IsNull());
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(FormatArg(std::int16_t{-3}).Value()));
    EXPECT_TRUE(std::holds_alternative<std::uint64_t>(FormatArg(3u).Value()));
    EXPECT_TRUE(std::holds_alternative<float>(FormatArg(1.5f).Value()));
    EXPECT_TRUE(std::holds_alternative<double>(FormatArg(1.5).Value()));
    EXPECT_TRUE(std::holds_alternative<std::string>(FormatArg('c').Value()));
    EXPECT_TRUE(std::holds_alternative<bool>(FormatArg(true).Value()));
    EXPECT_EQ(FormatArg(2.5).ToString(), "2.5");
    EXPECT_EQ(FormatArg(false).ToString(), "False");
    EXPECT_EQ(FormatArg(FormatTestTypes::Mood::Calm).ToString(), "Calm");
}

TEST(FormatArg, VectorFormMatchesVariadicForm) {
    std::vector<FormatArg> args{FormatArg(1), FormatArg("two"), FormatArg(3.5)};
    EXPECT_EQ(Engine::FormatArgs("{2:F2} {1} {0:00}", args), Format("{2:F2} {1} {0:00}", 1, "two", 3.5));
    EXPECT_EQ(Engine::FormatValue(FormatArg(7), "000"), "007");
    EXPECT_EQ(Engine::FormatValue(FormatArg(0.25), ""), "0.25");
}
