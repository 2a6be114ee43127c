/*
 * Answers HTTP requests from in-memory state: a request passes the hold gate, then takes a queued
 * scripted reply if there is one, else goes to the handler for its method and path. Registration
 * gives a device its user and auth value, authorization checks a digest of both device and auth
 * before issuing tokens, and refresh trades a refresh token for a new pair. Resource handlers look
 * the access token up in the expiry table which those two fill. `holdMutex` covers the held paths
 * and their waiters, `mutex` the tables, clock and recordings.
 */
#include "tests/support/backend/FakeBackend.h"

#include "engine/content/ContentHash.h"
#include "engine/sdk/Base64.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace TestSupport {

namespace {

// Swaps the two characters that differ in the URL alphabet and drops the padding: the byte 0xFF,
// "/w==" in Base64, becomes "_w".
std::string Base64Url(const std::string& bytes) {
    std::string text = Engine::Sdk::Base64::Encode(bytes);
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    text.erase(std::remove(text.begin(), text.end(), '='), text.end());
    return text;
}

std::string Key(const std::string& method, const std::string& path) {
    return method + " " + path;
}

nlohmann::json BodyOf(const RecordedRequest& request) {
    // With exceptions off, malformed text gives a discarded value, neither object nor array, so
    // the callers' shape checks turn it away.
    return nlohmann::json::parse(request.body, nullptr, false);
}

std::string TextOf(const nlohmann::json& json, const char* member) {
    const auto found = json.is_object() ? json.find(member) : json.end();
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

FakeBackend::FakeBackend() {
    AddRoute("POST", RegistrationPath, [this](const RecordedRequest& request) { return Register(request); });
    AddRoute("POST", AuthorizationPath, [this](const RecordedRequest& request) { return Authorize(request); });
    AddRoute("POST", RefreshPath, [this](const RecordedRequest& request) { return Refresh(request); });
    // The code is read when a request arrives, not when the route is added, so SetStatus works on
    // the existing route.
    AddRoute("GET", StatusPath, [this](const RecordedRequest&) { return Json("{}", statusCode); });
    const std::string anyProfile = std::string(ProfilePath) + "/*";
    const Route profile = [this](const RecordedRequest& request) { return ReceiveProfile(request); };
    AddResource("POST", anyProfile, profile);
    AddResource("PUT", anyProfile, profile);
    AddResource("POST", EventsPath,
                [this](const RecordedRequest& request) { return ReceiveEvents(request); });
    server.Respond([this](const RecordedRequest& request) { return Answer(request); });
}

FakeBackend::~FakeBackend() {
    {
        // Setting the flag under the lock keeps a waiter from missing the wake-up between testing
        // its condition and falling asleep. The `server` member is destroyed after this body, once
        // waiters can return.
        std::lock_guard<std::mutex> lock(holdMutex);
        closing = true;
    }
    holdReleased.notify_all();
}

void FakeBackend::AddRoute(std::string method, std::string path, Route route) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Assignment replaces an earlier entry, so adding a built-in method and path again overrides
    // that route.
    routes[Key(method, path)] = std::move(route);
}

void FakeBackend::AddResource(std::string method, std::string path, Route route) {
    // The check runs inside the stored handler on each request, so a token that expires between
    // two calls is refused on the second. Scripted replies are picked before the handler and skip
    // it.
    AddRoute(std::move(method), std::move(path), [this, route](const RecordedRequest& request) {
        if (!Accepts(request))
            return Json(R"({"error":"unauthorized"})", 401);
        return route ? route(request) : Json("{}");
    });
}

// Replies join the end of the path's queue, whatever the method: A twice, then B once, are served
// as A, A, B. A count of zero or less adds nothing.
void FakeBackend::ScriptNext(const std::string& path, ScriptedReply reply, int count) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (int i = 0; i < count; ++i)
        scripted[path].push_back(reply);
}

void FakeBackend::FailNext(const std::string& path, int status, int count) {
    ScriptNext(path, Json(R"({"error":"scripted"})", status), count);
}

void FakeBackend::ClearScript(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    scripted.erase(path);
}

void FakeBackend::SetServerTime(std::int64_t unixSeconds) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    serverTime = unixSeconds;
}

std::int64_t FakeBackend::ServerTime() const {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return serverTime;
}

// Authorize compares with the current value, so a client holding the auth of an earlier
// registration gets 401 after a change.
void FakeBackend::SetServerAuth(std::string value) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    serverAuth = std::move(value);
}

void FakeBackend::SetTokenLifetime(std::int64_t seconds) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    tokenLifetime = seconds;
}

// Refresh tokens stay valid, so a client can still get a new access token through the refresh
// route.
void FakeBackend::RevokeAccessTokens() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    accessExpiry.clear();
}

void FakeBackend::SetStatus(int code) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    statusCode = code;
}

void FakeBackend::Hold(const std::string& path) {
    std::lock_guard<std::mutex> lock(holdMutex);
    heldPaths.insert(path);
}

void FakeBackend::Release(const std::string& path, std::optional<ScriptedReply> reply) {
    {
        std::lock_guard<std::mutex> lock(holdMutex);
        heldPaths.erase(path);
        if (auto found = waiting.find(path); found != waiting.end()) {
            for (const std::shared_ptr<HeldRequest>& request : found->second) {
                // Waiters test their own record, not `heldPaths`, so they go on even if the path
                // is held again before their threads wake.
                request->released = true;
                request->reply = reply;
            }
            waiting.erase(found);
        }
    }
    holdReleased.notify_all();
}

int FakeBackend::HeldCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(holdMutex);
    const auto found = waiting.find(path);
    return found == waiting.end() ? 0 : static_cast<int>(found->second.size());
}

std::vector<RecordedRequest> FakeBackend::RequestsTo(const std::string& path) const {
    std::vector<RecordedRequest> found;
    for (RecordedRequest& request : server.Requests())
        if (request.path == path)
            found.push_back(std::move(request));
    return found;
}

std::string FakeBackend::LastAccessToken() const {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return lastAccessToken;
}

std::vector<FakeBackend::ProfileRequest> FakeBackend::Profiles() const {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return profiles;
}

std::vector<nlohmann::json> FakeBackend::Events() const {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return events;
}

// An envelope without a text "event_name" adds an empty string, which keeps the indexes in step
// with Events().
std::vector<std::string> FakeBackend::EventNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& envelope : Events())
        names.push_back(TextOf(envelope, "event_name"));
    return names;
}

ScriptedReply FakeBackend::Json(std::string body, int status) {
    return ScriptedReply{status, std::move(body), "application/json", {}, false};
}

std::string FakeBackend::Md5Hex(const std::string& text) {
    return Engine::Content::ContentHash::Md5Hex(text);
}

// Tokens are told apart by their full text, so two for the same subject need different ids; the
// last part is the same in each.
std::string FakeBackend::MakeToken(const std::string& issuer, const std::string& subject, const std::string& id) {
    const nlohmann::json header = {{"alg", "none"}, {"typ", "JWT"}};
    const nlohmann::json payload = {{"iss", issuer}, {"sub", subject}, {"jti", id}};
    return Base64Url(header.dump()) + "." + Base64Url(payload.dump()) + "." + Base64Url("unsigned");
}

std::optional<ScriptedReply> FakeBackend::Answer(const RecordedRequest& request) {
    // An empty result means the path was not held or was released without a reply; both go on to
    // Dispatch.
    if (std::optional<ScriptedReply> given = WaitWhileHeld(request.path))
        return given;
    return Dispatch(request);
}

std::optional<ScriptedReply> FakeBackend::WaitWhileHeld(const std::string& path) {
    std::unique_lock<std::mutex> lock(holdMutex);
    if (closing || heldPaths.count(path) == 0)
        return std::nullopt;
    // Shared ownership keeps the record alive for this thread after Release has dropped it from
    // `waiting`.
    auto request = std::make_shared<HeldRequest>();
    waiting[path].push_back(request);
    // The wait gives up `holdMutex` while asleep, so Release can get in. The condition sends a
    // thread back to sleep when the wake-up was for another path.
    holdReleased.wait(lock, [&] { return request->released || closing; });
    return request->reply;
}

// The handlers and Accepts take no lock themselves; they rely on this one, held until the handler
// returns.
std::optional<ScriptedReply> FakeBackend::Dispatch(const RecordedRequest& request) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (auto queued = scripted.find(request.path); queued != scripted.end() && !queued->second.empty()) {
        ScriptedReply reply = queued->second.front();
        queued->second.erase(queued->second.begin());
        return reply;
    }
    auto route = routes.find(Key(request.method, request.path));
    const std::size_t slash = request.path.rfind('/');
    if (route == routes.end() && slash != std::string::npos)
        route = routes.find(Key(request.method, request.path.substr(0, slash) + "/*"));
    if (route == routes.end())
        return std::nullopt;
    return route->second(request);
}

ScriptedReply FakeBackend::ReceiveProfile(const RecordedRequest& request) {
    nlohmann::json body = BodyOf(request);
    if (!body.is_object())
        return Json(R"({"error":"profile"})", 400);
    // A path ending in a slash also matches the wildcard and is recorded with an empty user id.
    const std::string userId = request.path.substr(request.path.rfind('/') + 1);
    profiles.push_back(ProfileRequest{request.method, userId, std::move(body)});
    return Json("{}");
}

ScriptedReply FakeBackend::ReceiveEvents(const RecordedRequest& request) {
    const nlohmann::json body = BodyOf(request);
    if (!body.is_array())
        return Json(R"({"error":"events"})", 400);
    // Batches are flattened into one list and envelopes are not checked; an empty array is
    // accepted and adds nothing.
    for (const nlohmann::json& envelope : body)
        events.push_back(envelope);
    return Json("{}");
}

ScriptedReply FakeBackend::Register(const RecordedRequest& request) {
    const std::string device = TextOf(BodyOf(request), "device_id");
    if (device.empty())
        return Json(R"({"error":"device_id"})", 400);
    // emplace leaves a known device's entry alone, so registering again returns the same user.
    // Entries are not removed, so the size gives a fresh number: after two devices the third gets
    // "u-3".
    auto [user, added] = usersByDevice.emplace(device, "u-" + std::to_string(usersByDevice.size() + 1));
    (void)added;
    return Json(nlohmann::json{{"user", user->second}, {"auth", serverAuth}}.dump());
}

ScriptedReply FakeBackend::Authorize(const RecordedRequest& request) {
    const nlohmann::json body = BodyOf(request);
    const std::string user = TextOf(body, "user");
    const std::string auth = TextOf(body, "auth");
    // `contains` must come first, because operator[] on a const object requires the key to exist.
    // Without a profile the device is empty and the digest covers the server auth alone.
    const std::string device = body.is_object() && body.contains("profile") ? TextOf(body["profile"], "device_id") : "";
    if (user.empty() || auth != Md5Hex(device + serverAuth))
        return Json(R"({"error":"unauthorized"})", 401);
    nlohmann::json extra = {{"player_id", user}, {"auth", auth}, {"exist_permanent_profile", false}};
    return Json(IssueTokens(user, extra.dump()));
}

ScriptedReply FakeBackend::Refresh(const RecordedRequest& request) {
    // The whole body is the key, so a token wrapped in JSON or followed by a newline is not found.
    const auto found = refreshTokens.find(request.body);
    if (found == refreshTokens.end())
        return Json(R"({"error":"unauthorized"})", 401);
    // Copied before the erase, which invalidates `found`.
    const std::string user = found->second;
    refreshTokens.erase(found);
    return Json(IssueTokens(user, "{}"));
}

std::string FakeBackend::IssueTokens(const std::string& user, const std::string& extra) {
    // Both tokens of a pair share the number, and the letter keeps them distinct: "a1" and "r1".
    const std::string serial = std::to_string(++issued);
    lastAccessToken = MakeToken(Issuer, user, "a" + serial);
    const std::string refreshToken = MakeToken(Issuer, user, "r" + serial);
    accessExpiry[lastAccessToken] = serverTime + tokenLifetime;
    refreshTokens[refreshToken] = user;
    // "expires_in" carries the moment of expiry, not a duration: issued at 1000 with a lifetime of
    // 3600, it is 4600.
    nlohmann::json reply = {{"token_type", "bearer"},
                            {"access_token", lastAccessToken},
                            {"refresh_token", refreshToken},
                            {"expires_in", serverTime + tokenLifetime},
                            {"issued_at", serverTime}};
    // Members of `extra` win over those of the same name above; it must be the text of a JSON
    // object, or this throws.
    reply.update(nlohmann::json::parse(extra));
    return reply.dump();
}

bool FakeBackend::Accepts(const RecordedRequest& request) const {
    const std::string header = request.Header("Authorization");
    const std::string prefix = "Bearer ";
    // Searching from position 0 makes this a starts-with test, sensitive to case.
    if (header.rfind(prefix, 0) != 0)
        return false;
    const auto found = accessExpiry.find(header.substr(prefix.size()));
    // The expiry second itself is already too late: a token expiring at 4600 is accepted at 4599
    // and refused at 4600.
    return found != accessExpiry.end() && serverTime < found->second;
}

} // namespace TestSupport
