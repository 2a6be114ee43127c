/*
 * Checks the token helpers of the backend login with fixed inputs: the MD5 login token, the change
 * from URL Base64 to plain Base64, and reading the issuer from a token.
 */
#include "packages/backend/Runtime/Auth/BackendNetworkUtility.h"
#include "tests/support/backend/FakeBackend.h"

#include <gtest/gtest.h>

using Kelmora::Backend::Auth::BackendNetworkUtility;

// Order matters: the device id goes first, and swapping the two would give another digest.
TEST(BackendNetworkUtility, TheAuthTokenIsTheLowercaseMd5OfDeviceIdThenServerValue) {
    const BackendNetworkUtility utility;
    EXPECT_EQ(utility.GenerateAuthToken("device-1", "srv-auth"), "25b4baca9aa33449ae264c460d72b0b8");
    EXPECT_EQ(utility.GenerateAuthToken("00000000-0000-0000-0000-000000000000", "dummyLoginTicket"),
              "291cd68e09f13bfdd7a3f531fe2a69d5");
    EXPECT_EQ(utility.ConvertToMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // A digest has 16 bytes, so the text has 32 hex digits even for non-ASCII input.
    EXPECT_EQ(utility.ConvertToMd5("Ёж").size(), 32u);
}

TEST(BackendNetworkUtility, AlignToBase64FormatSwapsTheUrlAlphabetAndPads) {
    const BackendNetworkUtility utility;
    EXPECT_EQ(utility.AlignToBase64Format("ab-_"), "ab+/");
    // Padding fills up to a multiple of four: five characters get three signs, six get two, and
    // four or none get no padding.
    EXPECT_EQ(utility.AlignToBase64Format("abcde"), "abcde===");
    EXPECT_EQ(utility.AlignToBase64Format("abcdef"), "abcdef==");
    EXPECT_EQ(utility.AlignToBase64Format(""), "");
}

TEST(BackendNetworkUtility, DecodeTokenReadsTheIssuerAndNeverThrows) {
    const BackendNetworkUtility utility;
    const std::string good = TestSupport::FakeBackend::MakeToken("issuer-x", "u-1", "r1");
    EXPECT_EQ(utility.DecodeToken(good).iss, "issuer-x");
    const std::string payloadWithoutIssuer = "e30"; // {}
    const std::string notJson = "bm90IGpzb24"; // "not json"
    // In turn: no text, too few parts, too many parts, a payload that isn't Base64, and an empty
    // payload. Each gives an empty issuer.
    const char* badTokens[] = {"", "one", "two.parts", "a.b.c.d", "a.!!!.c", "a..c"};
    for (const char* token : badTokens)
        EXPECT_EQ(utility.DecodeToken(token).iss, "") << token;
    EXPECT_EQ(utility.DecodeToken("h." + payloadWithoutIssuer + ".s").iss, "");
    EXPECT_EQ(utility.DecodeToken("h." + notJson + ".s").iss, "");
    EXPECT_EQ(utility.DecodeToken("h.eyJpc3MiOjV9.s").iss, ""); // {"iss":5}
}
