/*
 * Pins down how numbers from JSON become integer members, first through JsonInteger alone and then
 * through the records that are read from files and server replies. A fraction is dropped towards
 * zero, and a value that still does not fit raises Engine::JsonException. A value of the wrong
 * JSON type stays the library's own type_error, so callers can meet two kinds of exception.
 */
#include "engine/core/Exceptions.h"
#include "packages/backend/Runtime/Control/BackendData.h"
#include "packages/backend/Runtime/JsonInteger.h"
#include "packages/backend/Runtime/Response/Authorization.h"
#include "packages/backend/Runtime/Response/OAuthData.h"
#include "packages/backend/Runtime/Session/SessionData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Kelmora::Backend;
using Json = nlohmann::ordered_json;

// Floating-point numbers beyond an integer member's range are refused with a JsonException (the JSON
// library alone would convert them with undefined behaviour); numbers in range read as before.
TEST(JsonInteger, FloatsOutOfRangeAreRefusedAndTheRestReadAsBefore) {
    // The range applies after the fraction is dropped: 2147483647.9 becomes 2147483647 and fits,
    // and so does -2147483648.9 as the smallest int32. That one is written as -2147483647 - 1
    // because 2147483648 is no int literal.
    EXPECT_EQ(JsonInteger<std::int32_t>(Json::parse("2147483647.9"), "mode"), 2147483647);
    EXPECT_EQ(JsonInteger<std::int32_t>(Json::parse("-2147483648.9"), "mode"), -2147483647 - 1);
    EXPECT_EQ(JsonInteger<std::int32_t>(Json::parse("1.5"), "mode"), 1);
    EXPECT_EQ(JsonInteger<std::int64_t>(Json::parse("-9223372036854775808.0"), "t"), INT64_MIN);
    EXPECT_EQ(JsonInteger<std::int64_t>(Json::parse("1767225600"), "t"), 1767225600);
    for (const char* text : {"2147483648.0", "-2147483649.0", "1e300", "-1e300"})
        EXPECT_THROW(JsonInteger<std::int32_t>(Json::parse(text), "mode"), Engine::JsonException) << text;
    // This is 2^63, one above the largest int64. A double cannot hold INT64_MAX and rounds it to
    // this same value, so a plain "not greater than the maximum" test in double would let it
    // through.
    EXPECT_THROW(JsonInteger<std::int64_t>(Json::parse("9223372036854775808.0"), "t"), Engine::JsonException);
    EXPECT_THROW(JsonInteger<std::int32_t>(Json::parse("\"1\""), "mode"), Json::type_error);
}

TEST(JsonInteger, EveryBackendRecordRefusesHugeNumbers) {
    EXPECT_THROW((void)Json::parse(R"({"mode":1e300})").get<Control::BackendData>(), Engine::JsonException);
    // A whole number written as a float is accepted, and a missing member gives Offline and no
    // error.
    EXPECT_EQ(Json::parse(R"({"mode":2.0})").get<Control::BackendData>().mode, Settings::LoadingMode::Prerelease);
    EXPECT_EQ(Json::parse(R"({})").get<Control::BackendData>().mode, Settings::LoadingMode::Offline);
    EXPECT_THROW((void)Json::parse("[1]").get<Control::BackendData>(), Json::type_error);

    for (const char* member : {"accessTokenExpireData", "timeOffset"}) {
        Json session = Json::parse(R"({"userId":"u","authToken":"a"})");
        session[member] = -1e300;
        EXPECT_THROW((void)session.get<Session::SessionData>(), Engine::JsonException) << member;
    }
    for (const char* member : {"expires_in", "issued_at"}) {
        Json reply = Json::parse(R"({"access_token":"t"})");
        // 1e19 lies above the int64 limit of about 9.22e18. Both records are tried with the same
        // reply, since each reads these two members itself.
        reply[member] = 1e19;
        EXPECT_THROW((void)reply.get<Response::OAuthData>(), Engine::JsonException) << member;
        EXPECT_THROW((void)reply.get<Response::Authorization>(), Engine::JsonException) << member;
    }
    EXPECT_EQ(Json::parse(R"({"expires_in":1767225600.0})").get<Response::OAuthData>().accessTokenExpireDataInSeconds,
              1767225600);
}
