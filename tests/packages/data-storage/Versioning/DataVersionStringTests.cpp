/*
 * Checks how DataVersionString::Create splits a text into major, minor and release candidate,
 * which texts it refuses, and when the result counts as valid. Accepted texts are kept exactly as
 * given, and refused ones raise a FormatException that quotes them.
 */
#include "packages/data-storage/Runtime/Versioning/DataVersionString.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Kelmora::DataStorage::Versioning::DataVersionString;

TEST(DataVersionString, ParsesMajorMinorAndReleaseCandidate) {
    struct Case {
        std::string text;
        int major;
        int minor;
        int rc;
    };
    // A missing minor reads as 0 and a missing release candidate as -1, so "3-rc1" gives 3, 0, 1.
    // Leading zeros are dropped from the numbers, as in "007.010" giving 7 and 10, and a single
    // trailing newline is accepted but stays in String().
    const std::vector<Case> cases = {
        {"2", 2, 0, -1},        {"2.3-rc4", 2, 3, 4}, {"2.3", 2, 3, -1},
        {"3-rc1", 3, 0, 1},     {"2\n", 2, 0, -1},    {"2.3-rc4\n", 2, 3, 4},
        {"007.010", 7, 10, -1}, {"0", 0, 0, -1},      {"2147483647", 2147483647, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DataVersionString version = DataVersionString::Create(c.text);
        EXPECT_EQ(version.Major(), c.major);
        EXPECT_EQ(version.Minor(), c.minor);
        EXPECT_EQ(version.RC(), c.rc);
        EXPECT_EQ(version.String(), c.text);
        EXPECT_EQ(version.ToString(), c.text);
    }
}

TEST(DataVersionString, RejectsTextsOutsideTheRuleWithTheFormatError) {
    // "2147483648" is one more than a 32-bit int holds. The text with an embedded zero byte needs
    // the explicit length 2, since a plain literal would end at that byte and become the accepted
    // "2".
    for (const std::string& text : std::vector<std::string>{
             "2.-rc1", "2a",    "2.3.4",       "",           "\n",          "2\n\n", "2\r\n",
             " 2",     "2 ",    "-1",          "+2",         "v2",          "2.",    ".3",
             "2-rc",   "2-RC1", "2.3-rc4-rc5", "2147483648", "99999999999", "2.\n3", std::string("2\0", 2),
             "٢"}) {
        SCOPED_TRACE(text);
        try {
            DataVersionString::Create(text);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::FormatException& e) {
            EXPECT_EQ(e.Message(), "Некорректно заданаая версия данных " + text);
        }
    }
}

// Parsing and validity are separate: "0" parses but is not valid, and "0-rc2" is not a release
// candidate despite its suffix. With a positive major, candidate number 0 is enough.
TEST(DataVersionString, ValidAndReleaseCandidateNeedAPositiveMajor) {
    EXPECT_TRUE(DataVersionString::Create("1").IsValid());
    EXPECT_FALSE(DataVersionString::Create("1").IsRC());
    EXPECT_TRUE(DataVersionString::Create("1-rc0").IsRC());
    EXPECT_FALSE(DataVersionString::Create("0").IsValid());
    EXPECT_FALSE(DataVersionString::Create("0-rc2").IsRC());
}
