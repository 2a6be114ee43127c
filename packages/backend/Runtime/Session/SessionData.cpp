/*
 * Converts a session to and from its stored JSON form and works out when its access token expires.
 * Writing sends the credentials through Protected and reading sends them back through Opened, both
 * with the JSON member name, so a name has to stay the same on both sides for stored files to
 * open. The readers treat a missing member like null, which lets a file lacking some members still
 * load.
 */
#include "packages/backend/Runtime/Session/SessionData.h"

#include "engine/core/Exceptions.h"
#include "packages/backend/Runtime/JsonInteger.h"
#include "packages/backend/Runtime/Session/SessionProtection.h"

#include <limits>

namespace Kelmora::Backend::Session {

namespace {

nlohmann::ordered_json Protected(const char* member, const std::optional<std::string>& value) {
    // None is written as null, while an empty string is still protected, so the two stay distinct
    // in the file.
    if (!value)
        return nullptr;
    return SessionProtection::Protect(member, *value);
}

std::optional<std::string> Opened(const nlohmann::ordered_json& json, const char* member) {
    const auto found = json.find(member);
    if (found == json.end() || found->is_null())
        return std::nullopt;
    return SessionProtection::Unprotect(member, found->get<std::string>());
}

std::string Text(const nlohmann::ordered_json& json, const char* member) {
    const auto found = json.find(member);
    return found == json.end() || found->is_null() ? std::string() : found->get<std::string>();
}

std::int64_t Number(const nlohmann::ordered_json& json, const char* member) {
    const auto found = json.find(member);
    return found == json.end() || found->is_null() ? 0 : JsonInteger<std::int64_t>(*found, member);
}

} // namespace

std::int64_t SessionData::ExpiresAt() const {
    std::int64_t sum = 0;
    // The sum overflows only when both operands have the same sign, so the sign of timeOffset
    // alone tells which end to hold at: the largest accessTokenExpireData plus an offset of 5
    // gives the maximum.
    if (__builtin_add_overflow(accessTokenExpireData, timeOffset, &sum))
        return timeOffset < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return sum;
}

SessionData SessionData::Create(std::string userId, std::string authToken, bool isInitialSession) {
    SessionData data(std::move(userId), std::move(authToken));
    data.IsInitialSession = isInitialSession;
    return data;
}

void to_json(nlohmann::ordered_json& json, const SessionData& data) {
    json = nlohmann::ordered_json::object();
    json["userId"] = data.userId;
    json["authToken"] = Protected("authToken", data.authToken);
    json["accessToken"] = Protected("accessToken", data.accessToken);
    json["refreshToken"] = Protected("refreshToken", data.refreshToken);
    json["accessTokenExpireData"] = data.accessTokenExpireData;
    json["timeOffset"] = data.timeOffset;
    json["ExpiresAt"] = data.ExpiresAt();
}

void from_json(const nlohmann::ordered_json& json, SessionData& data) {
    if (!json.is_object())
        throw Engine::JsonException("A stored session is a JSON object.");
    // Assigning a whole new object first drops whatever data held before, so IsInitialSession is
    // false after a load.
    data = SessionData(Text(json, "userId"), Opened(json, "authToken").value_or(std::string()));
    data.accessToken = Opened(json, "accessToken");
    data.refreshToken = Opened(json, "refreshToken");
    data.accessTokenExpireData = Number(json, "accessTokenExpireData");
    data.timeOffset = Number(json, "timeOffset");
}

} // namespace Kelmora::Backend::Session
