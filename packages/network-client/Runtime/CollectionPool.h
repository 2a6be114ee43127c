#pragma once

#include <memory>
#include <vector>

namespace Kelmora::NetworkClient {

// A main-thread pool of empty collections, so the many context copies a request makes reuse maps instead
// of allocating fresh ones. Get gives an empty collection; Return empties it and keeps it for the next Get.
template <class Collection>
class CollectionPool {
public:
    static std::unique_ptr<Collection> Get() {
        auto& free = Free();
        if (free.empty())
            return std::make_unique<Collection>();
        std::unique_ptr<Collection> collection = std::move(free.back());
        free.pop_back();
        return collection;
    }
    static void Return(std::unique_ptr<Collection> collection) {
        if (!collection)
            return;
        collection->clear();
        auto& free = Free();
        if (free.size() < MaxKept)
            free.push_back(std::move(collection));
    }
    static std::size_t FreeCount() { return Free().size(); }

private:
    static constexpr std::size_t MaxKept = 64;
    static std::vector<std::unique_ptr<Collection>>& Free() {
        static std::vector<std::unique_ptr<Collection>> free;
        return free;
    }
};

} // namespace Kelmora::NetworkClient
