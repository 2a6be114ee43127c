#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "packages/addressable-assets/Runtime/Requests/ResultTypeName.h"

#include <map>
#include <string>

namespace Kelmora::AddressableAssets {

// The load handles of the content, by content key, kept untyped with the name of their result type:
// all loads of one key share the handle stored first. Storing or removing a key never releases its
// handle; disposing releases every handle still valid and forgets them all.
class HandleMemoryCache final : public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<Engine::IDisposable>;

    ~HandleMemoryCache() override = default;

    bool HasHandle(const std::string& path) const { return handles.count(path) != 0; }
    // The stored handle, whatever it loads; the key must be present (else KeyNotFoundException).
    Engine::Content::ContentHandle GetHandle(const std::string& path) const;
    // The stored handle; the key must be present (else KeyNotFoundException). Throws
    // InvalidCastException naming the key and both types when it loads another result type.
    Engine::Content::ContentHandle GetHandle(const std::string& path, const std::string& resultType) const;
    template <class T>
    Engine::Content::ContentHandleOf<T> GetHandle(const std::string& path) const {
        return Engine::Content::ContentHandleOf<T>(GetHandle(path, Requests::ResultTypeNameOf<T>()));
    }

    void CacheHandle(const std::string& key, Engine::Content::ContentHandle handle, std::string resultType);
    template <class T>
    void CacheHandle(const std::string& key, Engine::Content::ContentHandleOf<T> handle) {
        CacheHandle(key, std::move(handle), Requests::ResultTypeNameOf<T>());
    }
    void RemoveHandle(const std::string& key) { handles.erase(key); }

    void Dispose() override;

private:
    struct Entry {
        Engine::Content::ContentHandle handle;
        std::string resultType;
    };
    const Entry& Find(const std::string& path) const;

    std::map<std::string, Entry> handles;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::HandleMemoryCache, "Kelmora.AddressableAssets.HandleMemoryCache")
