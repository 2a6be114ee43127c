/*
 * Keeps header pairs in a list borrowed from a pool, taken on first write and given back by
 * Dispose. Reading an instance that holds no list falls back to one shared empty list, so lookups
 * borrow nothing.
 */
#include "packages/network-client/Runtime/RequestHeaders.h"

#include "packages/network-client/Runtime/CollectionPool.h"

namespace Kelmora::NetworkClient {

namespace {
const RequestHeaders::Map& Empty() {
    static const RequestHeaders::Map empty;
    return empty;
}
} // namespace

RequestHeaders& RequestHeaders::operator=(RequestHeaders&& other) noexcept {
    // Without this check a self-move would give the list back to the pool and lose the entries.
    if (this != &other) {
        Dispose();
        map = std::move(other.map);
    }
    return *this;
}

RequestHeaders RequestHeaders::GetPooled(const Map* source) {
    RequestHeaders headers;
    Map& map = headers.Ensure();
    if (source != nullptr)
        map = *source;
    return headers;
}

void RequestHeaders::Add(const std::string& key, const std::string& value) {
    Map& entries = Ensure();
    // Replaces in place, so a repeated name keeps its first position: A=1, B=2, then A=3 leaves
    // A=3, B=2.
    for (auto& entry : entries)
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    entries.emplace_back(key, value);
}

void RequestHeaders::Add(const RequestHeaders& other) {
    for (const auto& [key, value] : other.Collection())
        Add(key, value);
}

void RequestHeaders::Clear() {
    if (map)
        map->clear();
}

const RequestHeaders::Map& RequestHeaders::Collection() const {
    return map ? *map : Empty();
}

// The pointer refers into the list, so adding entries or disposing may invalidate it.
const std::string* RequestHeaders::Find(const std::string& key) const {
    for (const auto& entry : Collection())
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

void RequestHeaders::Dispose() {
    CollectionPool<Map>::Return(std::move(map));
}

RequestHeaders::Map& RequestHeaders::Ensure() {
    if (!map)
        map = CollectionPool<Map>::Get();
    return *map;
}

} // namespace Kelmora::NetworkClient
