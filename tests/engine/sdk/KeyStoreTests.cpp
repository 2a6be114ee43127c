/*
 * Checks a store that seals data under a key file per alias, on a real temporary folder. Protect
 * creates the folder and key when needed and returns nonce, ciphertext and tag in one string;
 * Unprotect needs the same alias and associated data to open it. The tests look at the files
 * directly as well, for size, permissions and content, and read the captured log for the warning
 * about a damaged key.
 */
#include "engine/core/Debug.h"
#include "engine/sdk/CryptographicException.h"
#include "engine/sdk/KeyStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

using Engine::Sdk::CryptographicException;
using Engine::Sdk::KeyStore;

namespace {

class KeyStoreTest : public ::testing::Test {
protected:
    ~KeyStoreTest() override { log->Uninstall(); }

    // Keeps only the permission bits, so the result compares directly with octal values such as
    // 0700. A failed stat fails the test but still returns, with the zeroed mode.
    unsigned ModeOf(const std::filesystem::path& path) const {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    }
    std::string Bytes(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TestSupport::TempFolder temp;
    // Built after temp, whose path it needs. The folder named here does not exist until the first
    // use.
    KeyStore store{temp.Path() / "KeyStore"};
    std::shared_ptr<TestSupport::LogCapture> log = TestSupport::LogCapture::Install();
};

} // namespace

TEST_F(KeyStoreTest, ProtectedDataOpensWithTheSameAliasAndAssociatedData) {
    const std::string sealed = store.Protect("session", "secret token", "authToken");
    // The ciphertext is as long as the plain text: 12 is the length of "secret token".
    EXPECT_EQ(sealed.size(), KeyStore::NonceSize + 12 + KeyStore::TagSize);
    EXPECT_EQ(sealed.find("secret token"), std::string::npos);
    EXPECT_EQ(store.Unprotect("session", sealed, "authToken"), "secret token");
    // Empty data can be sealed too, and opens as an empty string rather than failing.
    EXPECT_EQ(store.Unprotect("session", store.Protect("session", "", "m"), "m"), "");
    // A second store over the same folder uses the same key.
    EXPECT_EQ(KeyStore(temp.Path() / "KeyStore").Unprotect("session", sealed, "authToken"), "secret token");
}

TEST_F(KeyStoreTest, TheFirstUseMakesAnOwnerOnlyKeyFileInAnOwnerOnlyFolder) {
    EXPECT_FALSE(std::filesystem::exists(store.Folder()));
    (void)store.Protect("session", "x", "");
    EXPECT_EQ(ModeOf(store.Folder()), 0700u);
    EXPECT_EQ(ModeOf(store.KeyFile("session")), 0600u);
    EXPECT_EQ(std::filesystem::file_size(store.KeyFile("session")), KeyStore::KeySize);
    // Kept to compare byte for byte after the second Protect, which must reuse the key and not
    // write a new one.
    const std::string key = Bytes(store.KeyFile("session"));
    (void)store.Protect("session", "y", "");
    EXPECT_EQ(Bytes(store.KeyFile("session")), key) << "an existing key is kept";
    (void)store.Protect("other", "y", "");
    EXPECT_NE(Bytes(store.KeyFile("other")), key) << "one key per alias";
}

TEST_F(KeyStoreTest, AWiderFolderIsNarrowedToOwnerOnly) {
    // The mode is set by chmod afterwards because the one create_directories gives depends on the
    // umask.
    std::filesystem::create_directories(store.Folder());
    ::chmod(store.Folder().c_str(), 0755);
    (void)store.Protect("session", "x", "");
    EXPECT_EQ(ModeOf(store.Folder()), 0700u);
}

TEST_F(KeyStoreTest, SealedDataThatWasChangedOrMovedDoesNotOpen) {
    const std::string sealed = store.Protect("session", "secret", "authToken");
    struct Case {
        const char* name;
        std::string sealed;
        std::string alias;
        std::string associatedData;
    };
    std::string flipped = sealed;
    // The ciphertext starts right after the nonce, so this changes its first byte. The tag sits at
    // the end, so back() below hits the tag.
    flipped[KeyStore::NonceSize] ^= 0x20;
    std::string badTag = sealed;
    badTag.back() ^= 0x01;
    (void)store.Protect("other", "", "");
    // The alias "other" already has a valid key by now, so that row fails on the wrong key and not
    // on a missing one. The short row is one byte less than a nonce and a tag, the size of sealed
    // empty data.
    const Case cases[] = {
        {"ciphertext changed", flipped, "session", "authToken"},
        {"tag changed", badTag, "session", "authToken"},
        {"other member", sealed, "session", "refreshToken"},
        {"other key", sealed, "other", "authToken"},
        {"too short", sealed.substr(0, KeyStore::NonceSize + KeyStore::TagSize - 1), "session", "authToken"},
    };
    for (const Case& c : cases)
        EXPECT_THROW((void)store.Unprotect(c.alias, c.sealed, c.associatedData), CryptographicException) << c.name;
}

TEST_F(KeyStoreTest, ADamagedKeyFileIsReplacedWithAWarning) {
    const std::string sealed = store.Protect("session", "secret", "");
    // A file that is too short, one byte too long, or empty. Each round ends with a good key
    // again, so the next starts from a working store.
    for (const std::string& damaged : {std::string("short"), std::string(KeyStore::KeySize + 1, 'k'), std::string()}) {
        {
            // The inner block closes the stream, so the damaged bytes are on disk before the store
            // reads them.
            std::ofstream out(store.KeyFile("session"), std::ios::binary | std::ios::trunc);
            out << damaged;
        }
        const int warnings = log->Count(Engine::LogType::Warning);
        // Replacing the key does not rescue old data: what was sealed under the lost key stays
        // closed for good.
        EXPECT_THROW((void)store.Unprotect("session", sealed, ""), CryptographicException);
        EXPECT_EQ(log->Count(Engine::LogType::Warning), warnings + 1);
        EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "is damaged"));
        EXPECT_EQ(std::filesystem::file_size(store.KeyFile("session")), KeyStore::KeySize);
        EXPECT_EQ(ModeOf(store.KeyFile("session")), 0600u);
        // The new key must work for sealing and opening, not just have the right size.
        EXPECT_EQ(store.Unprotect("session", store.Protect("session", "again", ""), ""), "again");
    }
}

TEST_F(KeyStoreTest, AnAliasMustBeAPlainFileName) {
    for (const char* alias : {"", "../escape", "a/b", ".hidden", "with space"})
        EXPECT_THROW((void)store.KeyFile(alias), Engine::ArgumentException) << alias;
    // Letters of both cases, digits, underscore, hyphen and an inner dot are accepted, and ".key"
    // is appended. A leading dot is refused above.
    EXPECT_EQ(store.KeyFile("Session_Data-1.v2"), store.Folder() / "Session_Data-1.v2.key");
    EXPECT_THROW((void)store.KeyFile(std::string(65, 'a')), Engine::ArgumentException);
}
