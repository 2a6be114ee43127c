/*
 * Checks Base64 in both directions on known pairs, and that malformed text decodes to an empty
 * optional.
 */
#include "engine/sdk/Base64.h"

#include <gtest/gtest.h>

using Engine::Sdk::Base64;

TEST(Base64, EncodesTheStandardAlphabetWithPadding) {
    // The length is passed for the last input because a plain literal would end at its leading
    // zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="},
        {std::string("\0\1", 2), "AAE="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64, RejectsTextThatIsNotPaddedBase64) {
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm-_", "Zm9v!", "Z=g="})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}
