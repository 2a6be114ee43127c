#pragma once

// The backend session, typed file data_SessionData.dat:
//   {"userId":…,"authToken":…,"accessToken":…,"refreshToken":…,"accessTokenExpireData":0,"timeOffset":0,
//    "ExpiresAt":0}
// The three credentials are written protected (SessionProtection) and read in either form; a null stays
// null, userId stays plain, and ExpiresAt is written but ignored when read. A null userId or authToken
// reads as empty text.

#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Kelmora::Backend::Session {

struct SessionData {
    SessionData() = default;
    SessionData(std::string userId, std::string authToken) : userId(std::move(userId)), authToken(std::move(authToken)) {}
    static SessionData Create(std::string userId, std::string authToken, bool isInitialSession);

    // Access token expiry on the local clock, Unix milliseconds (held at the ends of the range).
    std::int64_t ExpiresAt() const;
    bool HasAccessToken() const { return accessToken && !accessToken->empty(); }

    // Set at construction; nothing changes them afterwards.
    std::string userId;
    std::string authToken;
    // None until the first authorisation.
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;
    // Expiry on the server's clock, Unix milliseconds.
    std::int64_t accessTokenExpireData = 0;
    // Local clock minus server clock at the last renewal, milliseconds.
    std::int64_t timeOffset = 0;
    // A session just made by registration; not stored, and nothing reads it.
    bool IsInitialSession = false;
};

void to_json(nlohmann::ordered_json& json, const SessionData& data);
// CryptographicException when a protected credential does not open; a JSON type error for members of the
// wrong kind.
void from_json(const nlohmann::ordered_json& json, SessionData& data);

} // namespace Kelmora::Backend::Session

ENGINE_TYPE_NAME(Kelmora::Backend::Session::SessionData, "Kelmora.Backend.Session.SessionData")
