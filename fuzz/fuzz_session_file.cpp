// The backend session file (data_SessionData.dat) with its protected credentials: the bytes are the
// file; loading it gives a session or fails with the project's error (a credential that does not open is
// a CryptographicException), and a session that loads saves (sealed again) and loads back the same.
//
// The key store lives in the scratch folder and holds a fixed key, so sealed values in the corpus open
// from one run to the next. With KELMORA_FUZZ_SEEDS set, LLVMFuzzerInitialize writes sessions saved
// under that key into that folder as seeds.

#include "fuzz/TypedFileRoundTrip.h"

#include "engine/core/Application.h"
#include "engine/sdk/KeyStore.h"
#include "packages/backend/Runtime/Session/SessionData.h"
#include "packages/backend/Runtime/Session/SessionProtection.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Kelmora::Backend::Session::SessionData;

void WriteFixedKey() {
    const auto folder = Fuzz::Scratch() / Engine::Sdk::KeyStore::FolderName;
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    std::string key(Engine::Sdk::KeyStore::KeySize, '\0');
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<char>(0x5A ^ (i * 7));
    const auto file = Engine::Sdk::KeyStore(folder).KeyFile(Kelmora::Backend::Session::SessionProtection::KeyAlias);
    Fuzz::WriteFile(file, key);
    ::chmod(file.c_str(), 0600);
}

void WriteSeeds(const std::filesystem::path& seeds) {
    Kelmora::Common::Storage::PersistentStorage<SessionData> storage(Fuzz::Scratch());
    SessionData registered("user-1", "auth-1");
    SessionData authorized("user-2", "auth-2");
    authorized.accessToken = "eyJhbGciOiJIUzI1NiJ9.eyJpc3MiOiJrZWxtb3JhIn0.c2ln";
    authorized.refreshToken = "refresh";
    authorized.accessTokenExpireData = 1767225600000;
    authorized.timeOffset = -2500;
    SessionData emptyTokens("", "");
    emptyTokens.accessToken = "";
    int i = 0;
    for (const SessionData& session : {registered, authorized, emptyTokens}) {
        storage.SaveData(session);
        std::filesystem::copy_file(storage.File(), seeds / ("sealed" + std::to_string(i++) + ".dat"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

bool Same(const SessionData& a, const SessionData& b) {
    return a.userId == b.userId && a.authToken == b.authToken && a.accessToken == b.accessToken &&
           a.refreshToken == b.refreshToken && a.accessTokenExpireData == b.accessTokenExpireData &&
           a.timeOffset == b.timeOffset;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    Engine::Application::Configure(Fuzz::Scratch(), Engine::ApplicationFacts{});
    WriteFixedKey();
    if (const char* seeds = std::getenv("KELMORA_FUZZ_SEEDS"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::LoadSaveLoad<SessionData>(Fuzz::Text(data, size), "a loaded session does not load back the same", Same);
    return 0;
}
