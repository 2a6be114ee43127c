/*
 * Seals and opens byte strings with AES-256-GCM, using one key file per alias. Protect and
 * Unprotect both turn the alias into a path with KeyFile, then LoadOrCreate fills a SecretKey from
 * disk, or draws and stores a new one, before any cipher work starts. The object holds only the
 * folder, so the key file is the state that links one call to the next. File failures that stop
 * the work become IOException and OpenSSL failures CryptographicException.
 */
#include "engine/sdk/KeyStore.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/CryptographicException.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Sdk {

namespace {

// A key in memory, wiped when it goes.
struct SecretKey {
    std::array<unsigned char, KeyStore::KeySize> bytes{};
    SecretKey() = default;
    // Copying is off so that no second copy of the key can outlive the wipe.
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
    // OPENSSL_cleanse is used because a plain memset on dying memory may be optimised away.
    ~SecretKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// A file descriptor closed when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int fd) : fd(fd) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Owns an OpenSSL cipher context, so a step that throws in Require still frees it.
struct CipherContext {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    CipherContext() {
        if (context == nullptr)
            throw CryptographicException("OpenSSL could not make a cipher context.");
    }
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;
    ~CipherContext() { EVP_CIPHER_CTX_free(context); }
};

// Reads errno, so call it right after the failing call, before anything else can change the value.
[[noreturn]] void FailIo(const std::string& what, const std::filesystem::path& path) {
    throw IOException(what + " '" + path.string() + "': " + std::strerror(errno));
}

// OpenSSL reports success as exactly 1; both 0 and negative results count as failure here.
void Require(int result, const char* step) {
    if (result != 1)
        throw CryptographicException(std::string("AES-256-GCM failed at ") + step + ".");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Leaves out '/', which keeps an alias from naming a path outside the key folder.
bool IsAliasCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// Makes the folder 0700 when it is missing and narrows it to 0700 when it is wider.
void EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // An error here is dropped on purpose: if the parent is still missing, the mkdir below fails
    // and reports it.
    std::filesystem::create_directories(folder.parent_path(), error);
    // EEXIST may also mean a plain file of that name, hence the S_ISDIR test that follows.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        FailIo("Could not make the key folder", folder);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        FailIo("The key folder is not a folder", folder);
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0)
        FailIo("Could not restrict the key folder", folder);
}

// Missing and Damaged both lead to a new key. Other failures to open or read throw instead, so a
// permission problem does not replace a good key.
enum class ReadResult { Missing, Damaged, Read };

// Fills `key` only when the result is Read.
ReadResult ReadKey(const std::filesystem::path& file, SecretKey& key) {
    // With O_NOFOLLOW a symbolic link in the file's place fails to open and throws; it is not
    // taken for a missing key.
    Descriptor in(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (in.fd < 0) {
        if (errno == ENOENT)
            return ReadResult::Missing;
        FailIo("Could not open the key file", file);
    }
    // One byte more than a key, so a longer file shows as damaged.
    std::array<unsigned char, KeyStore::KeySize + 1> buffer{};
    std::size_t total = 0;
    // One read may return fewer bytes than asked. A 32-byte file ends the loop at end of file with
    // total 32; a longer one fills the buffer to 33 and is Damaged.
    while (total < buffer.size()) {
        const ssize_t got = ::read(in.fd, buffer.data() + total, buffer.size() - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            FailIo("Could not read the key file", file);
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    const bool whole = total == KeyStore::KeySize;
    if (whole)
        std::memcpy(key.bytes.data(), buffer.data(), KeyStore::KeySize);
    // The buffer held a second copy of the key, outside SecretKey's own wipe.
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return whole ? ReadResult::Read : ReadResult::Damaged;
}

// Flushes the folder entry so that a new file's name survives a crash. This is best effort:
// failures are ignored.
void SyncFolder(const std::filesystem::path& folder) {
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.fd >= 0)
        ::fsync(directory.fd);
}

// Writes a new key to a file that must not exist yet. False when another writer made it first.
bool CreateKey(const std::filesystem::path& file, SecretKey& key) {
    // Drawn before the file is opened, so a failed draw leaves no file behind. If this function
    // returns false, these bytes are unused and the next ReadKey overwrites them.
    if (RAND_bytes(key.bytes.data(), static_cast<int>(key.bytes.size())) != 1)
        throw CryptographicException("OpenSSL could not draw a random key.");
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.fd < 0) {
        if (errno == EEXIST)
            return false;
        FailIo("Could not create the key file", file);
    }
    std::size_t written = 0;
    while (written < key.bytes.size()) {
        const ssize_t put = ::write(out.fd, key.bytes.data() + written, key.bytes.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        // The mode given to open is cut by the umask; fchmod sets exactly 0600.
        if (put <= 0 || ::fchmod(out.fd, 0600) != 0) {
            // unlink can change errno, so the cause is kept for FailIo's message.
            const int cause = errno;
            ::unlink(file.c_str());
            errno = cause;
            FailIo("Could not write the key file", file);
        }
        written += static_cast<std::size_t>(put);
    }
    // The key must reach the disk before data is sealed with it; losing it in a crash would make
    // that data impossible to open.
    if (::fsync(out.fd) != 0) {
        ::unlink(file.c_str());
        FailIo("Could not write the key file", file);
    }
    SyncFolder(file.parent_path());
    return true;
}

// Each round reads first and creates only if that gave no key. When another writer wins the
// creation, CreateKey returns false and the next round reads the winner's key; after three rounds
// without a key it gives up.
void LoadOrCreate(const std::filesystem::path& file, SecretKey& key) {
    EnsureFolder(file.parent_path());
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ReadResult read = ReadKey(file, key);
        if (read == ReadResult::Read)
            return;
        if (read == ReadResult::Damaged) {
            Debug::LogWarning("The key file '" + file.string() + "' is damaged; a new key replaces it.");
            // ENOENT is accepted because the file is gone either way.
            if (::unlink(file.c_str()) != 0 && errno != ENOENT)
                FailIo("Could not remove the damaged key file", file);
        }
        if (CreateKey(file, key))
            return;
    }
    throw IOException("The key file '" + file.string() + "' keeps changing while it is read.");
}

} // namespace

KeyStore::KeyStore(std::filesystem::path folder) : folder(std::move(folder)) {}

KeyStore KeyStore::ForPersistentData() {
    return KeyStore(Application::persistentDataPath() / FolderName);
}

std::filesystem::path KeyStore::KeyFile(std::string_view alias) const {
    // The empty test comes first because front() needs a character. "SessionData" gives
    // "SessionData.key" in the folder; "../x" fails on its leading dot and "a/b" on the slash.
    bool plain = !alias.empty() && alias.size() <= 64 && alias.front() != '.';
    for (char c : alias)
        plain = plain && IsAliasCharacter(c);
    if (!plain)
        throw ArgumentException("A key alias is a plain file name of letters, digits, '_', '-' and '.'.", "alias");
    return folder / (std::string(alias) + KeyExtension);
}

std::string KeyStore::Protect(std::string_view alias, std::string_view plain, std::string_view associatedData) const {
    SecretKey key;
    LoadOrCreate(KeyFile(alias), key);
    // For 5 plain bytes this is 33 bytes: nonce at 0 to 11, ciphertext at 12 to 16, tag at 17 to
    // 32.
    std::string sealed(NonceSize + plain.size() + TagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // A fresh nonce for each call is essential: repeating one under the same key breaks GCM's
    // secrecy and authentication.
    if (RAND_bytes(out, static_cast<int>(NonceSize)) != 1)
        throw CryptographicException("OpenSSL could not draw a nonce.");
    CipherContext cipher;
    int length = 0;
    // The cipher is chosen first without key or nonce, because the nonce length has to be set
    // before the nonce is passed.
    Require(EVP_EncryptInit_ex(cipher.context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr), "init");
    Require(EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr), "nonce length");
    Require(EVP_EncryptInit_ex(cipher.context, nullptr, nullptr, key.bytes.data(), out), "key");
    // A null output pointer tells OpenSSL that the input is associated data; it must come before
    // the plain text.
    Require(EVP_EncryptUpdate(cipher.context, nullptr, &length, Bytes(associatedData),
                              static_cast<int>(associatedData.size())),
            "associated data");
    Require(EVP_EncryptUpdate(cipher.context, out + NonceSize, &length, Bytes(plain), static_cast<int>(plain.size())),
            "encrypt");
    // GCM writes no bytes here, but the tag can be fetched only after this step.
    Require(EVP_EncryptFinal_ex(cipher.context, out + NonceSize + length, &length), "final");
    Require(EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_GET_TAG, TagSize, out + NonceSize + plain.size()), "tag");
    return sealed;
}

std::string KeyStore::Unprotect(std::string_view alias, std::string_view sealed,
                                std::string_view associatedData) const {
    // Also keeps the subtraction below from wrapping around; exactly 28 bytes is valid and opens
    // to an empty string.
    if (sealed.size() < NonceSize + TagSize)
        throw CryptographicException("The protected data is too short.");
    SecretKey key;
    LoadOrCreate(KeyFile(alias), key);
    const std::size_t size = sealed.size() - NonceSize - TagSize;
    std::string plain(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    // A copy, since the control call takes a non-const pointer and `sealed` is read-only.
    std::array<unsigned char, TagSize> tag{};
    std::memcpy(tag.data(), sealed.data() + NonceSize + size, TagSize);
    CipherContext cipher;
    int length = 0;
    Require(EVP_DecryptInit_ex(cipher.context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr), "init");
    Require(EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr), "nonce length");
    Require(EVP_DecryptInit_ex(cipher.context, nullptr, nullptr, key.bytes.data(), Bytes(sealed)), "key");
    Require(EVP_DecryptUpdate(cipher.context, nullptr, &length, Bytes(associatedData),
                              static_cast<int>(associatedData.size())),
            "associated data");
    // The bytes written here are unverified until the final step accepts the tag.
    Require(EVP_DecryptUpdate(cipher.context, out, &length, Bytes(sealed.substr(NonceSize)), static_cast<int>(size)),
            "decrypt");
    Require(EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()), "tag");
    if (EVP_DecryptFinal_ex(cipher.context, out + length, &length) != 1) {
        // Wipes the unverified text before throwing, so it never reaches the caller.
        OPENSSL_cleanse(plain.data(), plain.size());
        throw CryptographicException("The protected data does not authenticate.");
    }
    return plain;
}

} // namespace Engine::Sdk
