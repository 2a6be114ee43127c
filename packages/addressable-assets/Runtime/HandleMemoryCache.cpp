/*
 * Keeps content handles in a map by key, each with the name of the type it loads. Both lookups go
 * through Find, so a missing key fails the same way in either.
 */
#include "packages/addressable-assets/Runtime/HandleMemoryCache.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::AddressableAssets {

Engine::Content::ContentHandle HandleMemoryCache::GetHandle(const std::string& path) const {
    return Find(path).handle;
}

const HandleMemoryCache::Entry& HandleMemoryCache::Find(const std::string& path) const {
    auto found = handles.find(path);
    if (found == handles.end())
        throw Engine::KeyNotFoundException("No content handle is cached under the key " + path + ".");
    return found->second;
}

// The type names are compared as exact text, so a lookup must use the same spelling as the store
// did.
Engine::Content::ContentHandle HandleMemoryCache::GetHandle(const std::string& path,
                                                            const std::string& resultType) const {
    const Entry& found = Find(path);
    if (found.resultType != resultType)
        throw Engine::InvalidCastException("The content handle cached under the key " + path + " loads " +
                                           found.resultType + ", not " + resultType + ".");
    return found.handle;
}

// An entry already stored under the key is replaced.
void HandleMemoryCache::CacheHandle(const std::string& key, Engine::Content::ContentHandle handle,
                                    std::string resultType) {
    handles[key] = Entry{std::move(handle), std::move(resultType)};
}

// The map is emptied before the first release, so a second call finds nothing to release again.
void HandleMemoryCache::Dispose() {
    std::map<std::string, Entry> held = std::move(handles);
    // A moved-from map has unspecified contents; clearing makes it surely empty.
    handles.clear();
    for (auto& [key, entry] : held)
        if (entry.handle.IsValid())
            entry.handle.Release();
}

} // namespace Kelmora::AddressableAssets
