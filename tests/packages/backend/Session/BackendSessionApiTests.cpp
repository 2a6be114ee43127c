/*
 * Covers the start of a session from first registration to later starts, with the files it leaves
 * on disk. A start loads the stored session if it can be read and otherwise registers the device,
 * saves the result and publishes the user id. Calling Build again within a test replaces the
 * services but keeps the files and the server's records, so it plays the part of an app restart.
 * Failed starts return false and log an error, and an unreadable file is logged as an exception
 * before the device registers anew.
 */
#include "engine/core/CancellationTokenSource.h"
#include "engine/sdk/KeyStore.h"
#include "packages/backend/Runtime/Session/OfflineBackendSessionApi.h"
#include "packages/backend/Runtime/Session/SessionProtection.h"
#include "packages/common/Runtime/Storage/LengthPrefixedFile.h"
#include "tests/packages/backend/BackendTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using BackendTests::BackendTest;
using Kelmora::Backend::Session::SessionProtection;
using TestSupport::FakeBackend;

namespace {

constexpr const char* DerivedToken = "25f543b4792a30f73fcda36099a7ad59"; // md5("device-1" + "srv-auth")

// Masks the mode down to the permission bits, dropping the file type. If stat fails the test is
// marked as failed and, as info was zeroed, the result is 0.
unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

} // namespace

TEST_F(BackendTest, TheFirstStartRegistersOnceAndPublishesTheUserId) {
    int published = 0;
    // Subscribed before the start, so that the one notification sent during it is counted.
    auto subscription = userIds->OnUserIdUpdated().Subscribe([&] { ++published; });
    EXPECT_TRUE(StartSession());
    const auto registrations = backend.RequestsTo(FakeBackend::RegistrationPath);
    ASSERT_EQ(registrations.size(), 1u);
    // Counts requests to all paths: a first start registers and does not ask for an access token
    // yet.
    EXPECT_EQ(backend.Requests().size(), 1u);
    EXPECT_EQ(registrations[0].Header("X-Market-Install"), "unknown");
    EXPECT_EQ(registrations[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(registrations[0].body, R"({"device_id":"device-1","platform":"android"})");
    EXPECT_EQ(userIds->UserId(), "u-1");
    EXPECT_EQ(published, 1);
    ASSERT_TRUE(sessions->GetSessionData());
    EXPECT_EQ(sessions->GetSessionData()->authToken, DerivedToken);
    EXPECT_TRUE(sessions->GetSessionData()->IsInitialSession);
}

TEST_F(BackendTest, RegistrationSendsTheInstallerThePlatformReports) {
    // Copies the current facts and changes one, so the others, such as the device identifier, stay
    // valid. It has to happen before the start, which sends the installer as a header.
    Engine::ApplicationFacts facts = Engine::Application::facts();
    facts.installerName = "com.android.vending";
    Engine::Application::SetFacts(facts);
    EXPECT_TRUE(StartSession());
    EXPECT_EQ(backend.RequestsTo(FakeBackend::RegistrationPath).at(0).Header("X-Market-Install"), "com.android.vending");
}

TEST_F(BackendTest, TheSessionFileKeepsTheAuthTokenProtectedAndNoPlainCredential) {
    ASSERT_TRUE(StartSession());
    const std::string text = StoredFileText();
    const Engine::Json json = Engine::Json::parse(text);
    const std::string stored = json.at("authToken").get<std::string>();
    EXPECT_TRUE(SessionProtection::IsProtected(stored));
    // The name passed must be that of the member the value was stored under; it is part of the
    // protection.
    EXPECT_EQ(SessionProtection::Unprotect("authToken", stored), DerivedToken);
    std::string shape = text;
    // The protected text differs at each write, so it is swapped for a fixed word before the whole
    // file text is compared. That comparison also fixes the order of the members.
    shape.replace(shape.find(stored), stored.size(), "<protected>");
    EXPECT_EQ(shape, R"({"userId":"u-1","authToken":"<protected>","accessToken":null,"refreshToken":null,)"
                     R"("accessTokenExpireData":0,"timeOffset":0,"ExpiresAt":0})");
    // Searches the raw bytes of the file, so a credential outside the JSON text would be found
    // too. Neither the derived token nor the server's own value may appear.
    const std::string bytes = Engine::AtomicFile::ReadAll(storage->File());
    EXPECT_EQ(bytes.find(DerivedToken), std::string::npos);
    EXPECT_EQ(bytes.find("srv-auth"), std::string::npos);
}

TEST_F(BackendTest, TheKeyFileIsOwnerOnlyInAnOwnerOnlyFolder) {
    ASSERT_TRUE(StartSession());
    // Saving the first session protects its token, and that needs a key, so folder and key file
    // exist by now. The folder must be 0700 and the file 0600, which gives group and others no
    // access.
    const std::filesystem::path folder = Engine::Application::persistentDataPath() / "KeyStore";
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(folder / "SessionData.key"), 0600u);
    // The file is as long as the key itself, with no header or text encoding around it.
    EXPECT_EQ(std::filesystem::file_size(folder / "SessionData.key"), Engine::Sdk::KeyStore::KeySize);
}

TEST_F(BackendTest, TheSecondStartAsksNothingAndPublishesTheStoredUserId) {
    ASSERT_TRUE(StartSession());
    Build();
    EXPECT_TRUE(StartSession());
    // Still the one request from the first start, so the second got its session from disk.
    EXPECT_EQ(backend.Requests().size(), 1u);
    EXPECT_EQ(userIds->UserId(), "u-1");
    EXPECT_EQ(sessions->GetSessionData()->authToken, DerivedToken);
    // The flag is not among the stored members, so a session that was loaded reads as not initial.
    EXPECT_FALSE(sessions->GetSessionData()->IsInitialSession);
}

TEST_F(BackendTest, AnOlderPlainSessionFileIsReadAndWrittenProtectedAtTheNextSave) {
    // Writes a file with plain credentials, as older files have them. Its ExpiresAt of 12 equals 5
    // + 7, the sum of expiry and offset that the session works out itself.
    Kelmora::Common::Storage::LengthPrefixedFile::Write(
        storage->File(), R"({"userId":"u-legacy","authToken":"plain-auth","accessToken":"plain-access",)"
                         R"("refreshToken":null,"accessTokenExpireData":5,"timeOffset":7,"ExpiresAt":12})");
    EXPECT_TRUE(StartSession());
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_EQ(userIds->UserId(), "u-legacy");
    const auto& session = *sessions->GetSessionData();
    EXPECT_EQ(session.authToken, "plain-auth");
    EXPECT_EQ(session.accessToken, "plain-access");
    EXPECT_EQ(session.refreshToken, std::nullopt);
    EXPECT_EQ(session.ExpiresAt(), 12);
    // Saving the session unchanged is enough to replace the plain values by protected ones.
    sessions->SetCachedData(session);
    const std::string text = StoredFileText();
    EXPECT_EQ(text.find("plain-auth"), std::string::npos);
    EXPECT_EQ(text.find("plain-access"), std::string::npos);
    // Built anew so that the access token must come from the rewritten file and not from memory.
    Build();
    ASSERT_TRUE(sessions->LoadCachedData());
    EXPECT_EQ(sessions->GetSessionData()->accessToken, "plain-access");
}

TEST_F(BackendTest, AnUnreadableSessionFileIsLoggedAndTheDeviceRegistersAgain) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const std::filesystem::path file = storage->File();
    // Three ways to fail at different depths. In the first, the prefix 0x7F promises 127 bytes and
    // four follow; in the second the file is whole but its key has gone; in the third the text is
    // valid JSON of the wrong kind.
    const Case cases[] = {
        {"damaged bytes", [file] { Engine::AtomicFile::Write(file, "\x7F{\"us"); }},
        {"another key",
         [] {
             // Once the key file is removed, the Protect call makes the store create another key,
             // so the session file meets a key that it was not written with.
             std::filesystem::remove(Engine::Application::persistentDataPath() / "KeyStore" / "SessionData.key");
             Engine::Sdk::KeyStore::ForPersistentData().Protect("SessionData", "", "");
         }},
        {"not an object", [file] { Kelmora::Common::Storage::LengthPrefixedFile::Write(file, "[1,2]"); }},
    };
    // Each round makes a good session, spoils it and starts again. The server's records and the
    // log keep growing over the rounds, so the checks compare with counts taken just before the
    // second start.
    for (const Case& c : cases) {
        ASSERT_TRUE(StartSession()) << c.name;
        c.spoil();
        Build();
        const std::size_t before = backend.RequestsTo(FakeBackend::RegistrationPath).size();
        const int exceptions = log->Count(Engine::LogType::Exception);
        EXPECT_TRUE(StartSession()) << c.name;
        EXPECT_EQ(backend.RequestsTo(FakeBackend::RegistrationPath).size(), before + 1) << c.name;
        EXPECT_EQ(log->Count(Engine::LogType::Exception), exceptions + 1) << c.name;
        // A third set of services reads the file back, which proves that the new registration
        // replaced the spoiled one.
        Build();
        EXPECT_TRUE(sessions->LoadCachedData()) << c.name << ": the new session is readable";
    }
}

TEST_F(BackendTest, ARegistrationReplyWithACharsetHasNoValueAndTheStartFails) {
    // Status and body are those of a good registration; the charset in the content type alone
    // makes the reply count as having no value.
    backend.ScriptNext(FakeBackend::RegistrationPath,
                       {200, R"({"user":"u-9","auth":"x"})", "application/json; charset=utf-8", {}, false});
    EXPECT_FALSE(StartSession());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Не получилось достучаться до сервера: "));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "carried no value"));
    EXPECT_EQ(userIds->UserId(), "");
    // A failed start leaves no file, so no half-made session can be loaded later.
    EXPECT_FALSE(std::filesystem::exists(storage->File()));
}

TEST_F(BackendTest, AFailedRegistrationIsLoggedWithItsCredentialsMasked) {
    // An error reply whose body carries a credential: the log has to show the body with the member
    // name kept and the value replaced by ***.
    backend.ScriptNext(FakeBackend::RegistrationPath, FakeBackend::Json(R"({"auth":"leaked-secret"})", 500));
    EXPECT_FALSE(StartSession());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Не получилось достучаться до сервера: "));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, R"("auth":"***")"));
    // Looks through lines of every log type, since a leak outside the error line would be just as
    // bad.
    for (const auto& [type, text] : log->lines)
        EXPECT_EQ(text.find("leaked-secret"), std::string::npos) << text;
}

TEST_F(BackendTest, ACancelledStartGivesFalse) {
    Engine::CancellationTokenSource source;
    // Cancelled before the call, so the start meets a token that is already cancelled. The caller
    // gets false and the usual error line, not an exception.
    source.Cancel();
    EXPECT_FALSE(Await(sessionApi->TryInitializeSessionAsync(source.Token())));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Не получилось достучаться до сервера: "));
    EXPECT_EQ(userIds->UserId(), "");
}

TEST_F(BackendTest, TheOfflineSessionStartSucceedsAtOnceWithoutTheServer) {
    Kelmora::Backend::Session::OfflineBackendSessionApi offline;
    auto started = Engine::Start(offline.TryInitializeSessionAsync({}));
    // No frame has run since the start, so the task must finish without suspending. The ASSERT
    // comes before Result, which is meaningful for a completed task.
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(started.Result());
    auto refreshed = Engine::Start(offline.RefreshSessionAsync({}));
    EXPECT_TRUE(refreshed.IsCompletedSuccessfully());
    EXPECT_TRUE(backend.Requests().empty());
}
