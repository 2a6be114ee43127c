#pragma once

#include "tests/engine/web/support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace TestSupport {

// A backend on the loopback server, written from the wire rules, for tests of the backend layer:
//   registration  POST {"device_id","platform"} -> {"user","auth"}; "X-Market-Install" is recorded;
//                 one user per device id ("u-1", "u-2", ...);
//   authorisation POST {"user","auth","profile"} -> the token members, "player_id", "auth" and
//                 "exist_permanent_profile", when auth = md5hex(profile device id + server auth); else 401;
//   refresh       POST the bare refresh token -> the token members; 401 for a token it did not issue
//                 (each refresh token serves once);
//   resources     401 unless "Authorization: Bearer <a live access token>" is sent;
//   status        GET -> 200 "{}" (SetStatus changes the code);
//   profile       POST and PUT of the player profile (a JSON object) to ProfilePath/<user id>, and
//   events        POST of a JSON array of event envelopes to EventsPath: resources; each accepted
//                 body is recorded (Profiles, Events) and answered 200 "{}", a body of the wrong
//                 shape 400.
// Tokens are three-part (header.payload.signature, Base64url JSON) with the issuer Issuer. Replies are
// "application/json"; times are the settable server time, Unix seconds. Requests are matched on their
// path alone. Scripted replies for a path go before its route, so failures can be staged. A held path
// keeps its requests waiting on the server's thread until released (destroying the backend releases
// them too), so a test can look at the client's state while a reply is outstanding.
//
// Routes are easy to add: AddRoute for any method and path, AddResource for one that wants a bearer
// token; a route path ending in "/*" takes every path one segment below it that has no route of its own.
// Handlers run on the server's threads under the backend's (recursive) lock, so they may call its public
// members.
//
//   FakeBackend backend;
//   backend.AddResource("POST", "/events", [](const RecordedRequest&) { return FakeBackend::Json("{}"); });
//   backend.FailNext(FakeBackend::RefreshPath, 401);
//   backend.Hold(FakeBackend::RegistrationPath);
//   RunFramesUntil(runtime, [&] { return backend.HeldCount(FakeBackend::RegistrationPath) == 1; });
//   backend.Release(FakeBackend::RegistrationPath);
class FakeBackend {
public:
    using Route = std::function<ScriptedReply(const RecordedRequest& request)>;

    static constexpr const char* RegistrationPath = "/auth/registration";
    static constexpr const char* AuthorizationPath = "/auth/authorization";
    static constexpr const char* RefreshPath = "/auth/refresh";
    // The shipped backend settings' services, with the develop base "<BaseUrl()>/{0}".
    static constexpr const char* StatusPath = "/status/status";
    static constexpr const char* ProfilePath = "/analytics/profile";
    static constexpr const char* EventsPath = "/analytics/events";
    static constexpr const char* Issuer = "fake-backend";

    // One accepted profile request: "POST" or "PUT", the user id of its path and its body.
    struct ProfileRequest {
        std::string method;
        std::string userId;
        nlohmann::json body;
    };

    FakeBackend();
    // Lets every held request go first, so the server's threads can stop.
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const { return server.BaseUrl(); }
    LoopbackServer& Server() { return server; }

    void AddRoute(std::string method, std::string path, Route route);
    // A route behind the bearer check; without `route` an accepted request gets 200 "{}".
    void AddResource(std::string method, std::string path, Route route = {});
    // The next `count` requests to `path` get `reply` in place of their route.
    void ScriptNext(const std::string& path, ScriptedReply reply, int count = 1);
    void FailNext(const std::string& path, int status, int count = 1);
    // Drops the scripted replies still waiting for `path`: the route answers again.
    void ClearScript(const std::string& path);

    void SetServerTime(std::int64_t unixSeconds);
    std::int64_t ServerTime() const;
    // The registration's "auth" value.
    void SetServerAuth(std::string value);
    // Seconds from issue to expiry of new access tokens.
    void SetTokenLifetime(std::int64_t seconds);
    // Resources answer 401 to every access token issued so far.
    void RevokeAccessTokens();
    // The status route's reply code from now on (200 at first).
    void SetStatus(int status);

    // From now on requests to `path` wait, once recorded, until Release(path).
    void Hold(const std::string& path);
    // Lets the waiting requests to `path` go on, to their scripted reply or route, or with `reply` in
    // their place when given; later requests to `path` are not held.
    void Release(const std::string& path, std::optional<ScriptedReply> reply = std::nullopt);
    // Requests to `path` waiting now.
    int HeldCount(const std::string& path) const;

    std::vector<RecordedRequest> Requests() const { return server.Requests(); }
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
    // The access token issued last ("" before the first).
    std::string LastAccessToken() const;
    // Accepted profile requests and event envelopes, in the order they arrived.
    std::vector<ProfileRequest> Profiles() const;
    std::vector<nlohmann::json> Events() const;
    // The "event_name" of each of Events().
    std::vector<std::string> EventNames() const;

    // A reply of "application/json" text.
    static ScriptedReply Json(std::string body, int status = 200);
    static std::string Md5Hex(const std::string& text);
    // A three-part token whose payload is {"iss":issuer,"sub":subject,"jti":id}.
    static std::string MakeToken(const std::string& issuer, const std::string& subject, const std::string& id);

private:
    // A request waiting on a held path.
    struct HeldRequest {
        bool released = false;
        std::optional<ScriptedReply> reply;
    };

    std::optional<ScriptedReply> Answer(const RecordedRequest& request);
    // Waits while `path` is held; the reply given on release, if any.
    std::optional<ScriptedReply> WaitWhileHeld(const std::string& path);
    std::optional<ScriptedReply> Dispatch(const RecordedRequest& request);
    ScriptedReply ReceiveProfile(const RecordedRequest& request);
    ScriptedReply ReceiveEvents(const RecordedRequest& request);
    ScriptedReply Register(const RecordedRequest& request);
    ScriptedReply Authorize(const RecordedRequest& request);
    ScriptedReply Refresh(const RecordedRequest& request);
    // The token members for `user`, with a new access and refresh token.
    std::string IssueTokens(const std::string& user, const std::string& extra);
    bool Accepts(const RecordedRequest& request) const;

    mutable std::recursive_mutex mutex;
    std::map<std::string, Route> routes; // "METHOD path"
    std::map<std::string, std::vector<ScriptedReply>> scripted;
    std::map<std::string, std::string> usersByDevice;
    std::map<std::string, std::int64_t> accessExpiry; // access token -> expiry, server seconds
    std::map<std::string, std::string> refreshTokens; // refresh token -> user
    std::string lastAccessToken;
    std::string serverAuth = "srv-auth";
    std::int64_t serverTime = 1'767'225'600; // 2026-01-01 00:00:00 UTC
    std::int64_t tokenLifetime = 3600;
    int issued = 0;
    int statusCode = 200;
    std::vector<ProfileRequest> profiles;
    std::vector<nlohmann::json> events;

    mutable std::mutex holdMutex; // apart from `mutex`: a held request must not block the others
    std::condition_variable holdReleased;
    std::set<std::string> heldPaths;
    std::map<std::string, std::vector<std::shared_ptr<HeldRequest>>> waiting;
    bool closing = false;
    LoopbackServer server; // last: its threads stop before the state they read goes
};

} // namespace TestSupport
