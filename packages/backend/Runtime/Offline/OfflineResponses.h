#pragma once

// Quenfold::Backend::OfflineResponses: the canned replies of offline mode, built once, at first use.
// Each is a JSON object with one member per line, no indentation, CR LF between lines and the braces on
// lines of their own. The expiry times are counted from the time of building (Engine::UtcClock): ten
// years for the authorisation, ten hours for the refresh. None carries "issued_at".

#include <cstdint>
#include <string>

namespace Quenfold::Backend {

class OfflineResponses {
public:
    OfflineResponses() = delete;

    static const std::string& RegistrationJson();
    static const std::string& AuthorizationJson();
    static const std::string& RefreshTokenJson();

    // The time of building plus ten calendar years (29 February becomes 28 February) and plus ten hours,
    // Unix seconds.
    static std::int64_t TenYearsAfter(std::int64_t unixSeconds);
    static std::int64_t TenHoursAfter(std::int64_t unixSeconds);
};

} // namespace Quenfold::Backend
