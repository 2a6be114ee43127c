#include "packages/backend/Runtime/Offline/OfflineResponses.h"

#include "engine/core/UtcClock.h"

#include <chrono>
#include <initializer_list>

namespace Quenfold::Backend {

namespace {

constexpr const char* LineBreak = "\r\n";

// {"name": value, ...} with one member per line; the values are JSON texts already.
std::string Lines(std::initializer_list<std::pair<const char*, std::string>> members) {
    std::string text = std::string("{") + LineBreak;
    std::size_t index = 0;
    for (const auto& [name, value] : members) {
        text += std::string("\"") + name + "\": " + value;
        text += ++index < members.size() ? "," : "";
        text += LineBreak;
    }
    return text + "}";
}

std::string Quoted(const char* text) {
    return std::string("\"") + text + "\"";
}

struct Texts {
    std::string registration;
    std::string authorization;
    std::string refresh;
};

const Texts& Built() {
    static const Texts texts = [] {
        const std::int64_t now = Engine::UtcClock::NowUnixMilliseconds() / 1000;
        const std::string accessToken = Quoted("placeholderGrantAB");
        const std::string refreshToken = Quoted("standbyRenewVoucher");
        return Texts{
            Lines({{"user", Quoted("offlineUser")}, {"auth", Quoted("dummyLoginTicket")}}),
            Lines({{"expires_in", std::to_string(OfflineResponses::TenYearsAfter(now))},
                   {"token_type", Quoted("bearer")},
                   {"access_token", accessToken},
                   {"refresh_token", refreshToken}}),
            Lines({{"exist_permanent_profile", "true"},
                   {"expires_in", std::to_string(OfflineResponses::TenHoursAfter(now))},
                   {"token_type", Quoted("bearer")},
                   {"access_token", accessToken},
                   {"refresh_token", refreshToken}}),
        };
    }();
    return texts;
}

} // namespace

const std::string& OfflineResponses::RegistrationJson() {
    return Built().registration;
}

const std::string& OfflineResponses::AuthorizationJson() {
    return Built().authorization;
}

const std::string& OfflineResponses::RefreshTokenJson() {
    return Built().refresh;
}

std::int64_t OfflineResponses::TenYearsAfter(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_seconds time{seconds{unixSeconds}};
    const sys_days day = floor<days>(time);
    year_month_day date{day};
    date += years{10};
    if (!date.ok())
        date = date.year() / date.month() / last;
    return duration_cast<seconds>((sys_days{date} + (time - day)).time_since_epoch()).count();
}

std::int64_t OfflineResponses::TenHoursAfter(std::int64_t unixSeconds) {
    return unixSeconds + 10 * 3600;
}

} // namespace Quenfold::Backend
