#pragma once

#include "packages/network-client/Runtime/CollectionPool.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelmora::NetworkClient {

// Name and value pairs in the order first added; names compare exactly. The list comes from a shared
// pool on first use and goes back on Dispose (or destruction). Move-only: GetPooled copies. The base of
// the request's headers and query:
//
//   class RequestHeaders : public PooledPairList<RequestHeaders, std::string> { ... };
template <class Derived, class Value>
class PooledPairList {
public:
    using Map = std::vector<std::pair<std::string, Value>>;

    PooledPairList() = default;
    PooledPairList(PooledPairList&&) noexcept = default;
    PooledPairList& operator=(PooledPairList&& other) noexcept {
        if (this != &other) {
            Dispose();
            map = std::move(other.map);
        }
        return *this;
    }
    PooledPairList(const PooledPairList&) = delete;
    PooledPairList& operator=(const PooledPairList&) = delete;
    ~PooledPairList() { Dispose(); }

    // A new pooled list holding a copy of `source` (empty when there is none).
    static Derived GetPooled(const Map* source) {
        Derived list;
        Map& entries = static_cast<PooledPairList&>(list).Ensure();
        if (source != nullptr)
            entries = *source;
        return list;
    }

    // Inserts, or overwrites the value of an equal name.
    void Add(const std::string& key, const Value& value) {
        Map& entries = Ensure();
        for (auto& entry : entries)
            if (entry.first == key) {
                entry.second = value;
                return;
            }
        entries.emplace_back(key, value);
    }
    void Add(const Derived& other) {
        for (const auto& [key, value] : other.Collection())
            Add(key, value);
    }
    void Clear() {
        if (map)
            map->clear();
    }
    const Map& Collection() const {
        static const Map empty;
        return map ? *map : empty;
    }
    // The value for `key`, or null.
    const Value* Find(const std::string& key) const {
        for (const auto& entry : Collection())
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    void Dispose() { CollectionPool<Map>::Return(std::move(map)); }

private:
    Map& Ensure() {
        if (!map)
            map = CollectionPool<Map>::Get();
        return *map;
    }

    std::unique_ptr<Map> map;
};

} // namespace Kelmora::NetworkClient
