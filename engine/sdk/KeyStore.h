#pragma once

// Engine::Sdk::KeyStore: the stand-in for the platform's protected key store. It keeps one 256-bit key per
// alias and seals data with it; callers never see a key.
//
//   Engine::Sdk::KeyStore store = Engine::Sdk::KeyStore::ForPersistentData();
//   std::string sealed = store.Protect("SessionData", token, "authToken");
//   std::string token = store.Unprotect("SessionData", sealed, "authToken");
//
// Keys: at an alias's first use a key is drawn with RAND_bytes and written to "<folder>/<alias>.key"
// (folder 0700, file 0600, created exclusively, so a key is never overwritten in place). The folder of
// ForPersistentData is "<persistent data>/KeyStore", which a purge of the typed files (".dat" directly in
// the persistent folder) leaves alone. A key file of the wrong size is damaged: it is replaced by a new
// key, with a warning, and whatever the old key sealed can no longer be opened. Keys are read from their
// file at every call and wiped from memory after it.
//
// Sealed form: 12-byte random nonce, AES-256-GCM ciphertext, 16-byte tag; the associated data (for
// example the name of the member a value belongs to) is authenticated but not stored. Synchronous file
// I/O, main thread only.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Sdk {

class KeyStore {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t NonceSize = 12;
    static constexpr std::size_t TagSize = 16;
    static constexpr const char* FolderName = "KeyStore";
    static constexpr const char* KeyExtension = ".key";

    explicit KeyStore(std::filesystem::path folder);
    // The store under the application's persistent data folder.
    static KeyStore ForPersistentData();

    const std::filesystem::path& Folder() const { return folder; }
    // Throws ArgumentException for an alias that is not a plain file name: letters, digits, '_', '-' and
    // '.', not starting with '.', at most 64 characters.
    std::filesystem::path KeyFile(std::string_view alias) const;

    // nonce + ciphertext + tag. IOException when the key cannot be read or made.
    std::string Protect(std::string_view alias, std::string_view plain, std::string_view associatedData) const;
    // The plain bytes. CryptographicException when `sealed` is too short or does not authenticate under
    // this alias's key and `associatedData`.
    std::string Unprotect(std::string_view alias, std::string_view sealed, std::string_view associatedData) const;

private:
    std::filesystem::path folder;
};

} // namespace Engine::Sdk
