/*
 * Checks the JSON form of a session, in which the three credentials are protected and the user id
 * stays readable. Converting to JSON protects the values, and get opens them again under the name
 * of their member, so moved or changed text is refused. Plain text from older files passes through
 * unchanged, and ExpiresAt is worked out from expiry and offset whenever it is asked for.
 */
#include "engine/sdk/Base64.h"
#include "engine/sdk/CryptographicException.h"
#include "packages/backend/Runtime/Session/SessionData.h"
#include "packages/backend/Runtime/Session/SessionProtection.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

using Kelmora::Backend::Session::SessionData;
using Kelmora::Backend::Session::SessionProtection;

namespace {

using SessionJsonTest = TaskTest;

// A session with all credentials set. Its offset is negative, so ExpiresAt is 1'000'000 - 60'000 =
// 940'000, a value that shows the offset was applied.
SessionData Renewed() {
    SessionData data = SessionData::Create("u-3", "auth-value", false);
    data.accessToken = "access-value";
    data.refreshToken = "refresh-value";
    data.accessTokenExpireData = 1'000'000;
    data.timeOffset = -60'000;
    return data;
}

} // namespace

TEST_F(SessionJsonTest, CredentialsAreWrittenProtectedAndReadBack) {
    const nlohmann::ordered_json json = Renewed();
    EXPECT_EQ(json.at("userId"), "u-3");
    for (const char* member : {"authToken", "accessToken", "refreshToken"})
        EXPECT_TRUE(SessionProtection::IsProtected(json.at(member).get<std::string>())) << member;
    EXPECT_EQ(json.at("ExpiresAt"), 940'000);
    const std::string text = json.dump();
    for (const char* secret : {"auth-value", "access-value", "refresh-value"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    const SessionData back = json.get<SessionData>();
    EXPECT_EQ(back.userId, "u-3");
    EXPECT_EQ(back.authToken, "auth-value");
    EXPECT_EQ(back.accessToken, "access-value");
    EXPECT_EQ(back.refreshToken, "refresh-value");
    EXPECT_EQ(back.ExpiresAt(), 940'000);
}

TEST_F(SessionJsonTest, EachWriteDrawsAFreshNonce) {
    const SessionData data = Renewed();
    // Converts the same object twice; equal texts would mean that a nonce was used again.
    EXPECT_NE(nlohmann::ordered_json(data).at("authToken"), nlohmann::ordered_json(data).at("authToken"));
}

TEST_F(SessionJsonTest, NullCredentialsStayNullAndExpiresAtIsIgnoredWhenRead) {
    nlohmann::ordered_json json = SessionData::Create("u-1", "a", true);
    EXPECT_TRUE(json.at("accessToken").is_null());
    EXPECT_TRUE(json.at("refreshToken").is_null());
    // The stored 99 must be ignored: expiry and offset are both 0 in this session, so the result
    // is 0.
    json["ExpiresAt"] = 99;
    const SessionData back = json.get<SessionData>();
    EXPECT_FALSE(back.accessToken.has_value());
    EXPECT_FALSE(back.HasAccessToken());
    EXPECT_EQ(back.ExpiresAt(), 0);
}

TEST_F(SessionJsonTest, AProtectedValueMovedToAnotherMemberDoesNotOpen) {
    nlohmann::ordered_json json = Renewed();
    // The text is intact and made with the right key, but it was protected as refreshToken, so
    // opening it as accessToken has to fail.
    json["accessToken"] = json.at("refreshToken");
    EXPECT_THROW(json.get<SessionData>(), Engine::Sdk::CryptographicException);
}

TEST_F(SessionJsonTest, AChangedProtectedByteDoesNotOpen) {
    nlohmann::ordered_json json = Renewed();
    // Decoded first, so that the flipped bit changes the protected bytes and the re-encoded text
    // is still valid Base64. The value is thus recognised as protected and then refused, not taken
    // for plain text.
    std::string bytes = *Engine::Sdk::Base64::Decode(json.at("authToken").get<std::string>());
    bytes[bytes.size() / 2] ^= 0x01;
    json["authToken"] = Engine::Sdk::Base64::Encode(bytes);
    EXPECT_THROW(json.get<SessionData>(), Engine::Sdk::CryptographicException);
}

// Unprotect hands such a value back as it is and does not throw, which is what lets older session
// files load.
TEST_F(SessionJsonTest, PlainTextThatIsNotTheProtectedFormIsALegacyValue) {
    // Valid Base64 (a hex digest is) that does not decode to the marker is still plain.
    for (const std::string plain : {"25f543b4792a30f73fcda36099a7ad59", "", "not base64!", "QUJD"})
        EXPECT_EQ(SessionProtection::Unprotect("authToken", plain), plain) << plain;
}

TEST_F(SessionJsonTest, ExpiresAtHoldsAtTheEndsOfTheRange) {
    // The sum stops at the limits: the maximum plus 5 stays the maximum and the minimum minus 5
    // stays the minimum. A plain signed addition would overflow here, which is undefined
    // behaviour.
    SessionData data;
    data.accessTokenExpireData = std::numeric_limits<std::int64_t>::max();
    data.timeOffset = 5;
    EXPECT_EQ(data.ExpiresAt(), std::numeric_limits<std::int64_t>::max());
    data.accessTokenExpireData = std::numeric_limits<std::int64_t>::min();
    data.timeOffset = -5;
    EXPECT_EQ(data.ExpiresAt(), std::numeric_limits<std::int64_t>::min());
}
