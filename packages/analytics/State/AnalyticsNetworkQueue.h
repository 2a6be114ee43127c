#pragma once

#include "engine/assets/Json.h"
#include "engine/core/TypeName.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Kelmora::Analytics::State {

// The stored event queue, oldest first, in data_AnalyticsNetworkQueue.dat:
// {"eventsQueue": [{"payload": <envelope>, "endpoint": "<url>"}, ...]}.
class AnalyticsNetworkQueue {
public:
    // One queued envelope and the URL it is to be posted to.
    struct Entry {
        Entry() = default;
        Entry(Engine::Json payload, std::string endpoint) : payload(std::move(payload)), endpoint(std::move(endpoint)) {}

        // "Entry { payload = {...}, endpoint = ... }"
        std::string ToString() const;

        Engine::Json payload;
        std::string endpoint;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    void Enqueue(Engine::Json payload, std::string endpoint);
    std::size_t Count() const { return eventsQueue.size(); }
    // Copies of the first `count` entries (all when fewer).
    std::vector<Entry> GetEntries(std::size_t count) const;
    // Removes the first `count` entries (all when fewer).
    void Dequeue(std::size_t count);

    const std::vector<Entry>& Entries() const { return eventsQueue; }

    friend void to_json(Engine::Json& json, const AnalyticsNetworkQueue& queue);
    // A missing queue reads as empty; an entry without an endpoint (or a null one) reads with empty text.
    friend void from_json(const Engine::Json& json, AnalyticsNetworkQueue& queue);

private:
    std::vector<Entry> eventsQueue;
};

} // namespace Kelmora::Analytics::State

ENGINE_TYPE_NAME(Kelmora::Analytics::State::AnalyticsNetworkQueue, "Kelmora.Analytics.State.AnalyticsNetworkQueue")
