#include "packages/analytics/State/AnalyticsNetworkQueue.h"

#include "engine/core/Exceptions.h"

#include <algorithm>

namespace Kelmora::Analytics::State {

std::string AnalyticsNetworkQueue::Entry::ToString() const {
    return "Entry { payload = " + payload.dump() + ", endpoint = " + endpoint + " }";
}

void AnalyticsNetworkQueue::Enqueue(Engine::Json payload, std::string endpoint) {
    eventsQueue.emplace_back(std::move(payload), std::move(endpoint));
}

std::vector<AnalyticsNetworkQueue::Entry> AnalyticsNetworkQueue::GetEntries(std::size_t count) const {
    const std::size_t taken = std::min(count, eventsQueue.size());
    return std::vector<Entry>(eventsQueue.begin(), eventsQueue.begin() + static_cast<std::ptrdiff_t>(taken));
}

void AnalyticsNetworkQueue::Dequeue(std::size_t count) {
    const std::size_t taken = std::min(count, eventsQueue.size());
    eventsQueue.erase(eventsQueue.begin(), eventsQueue.begin() + static_cast<std::ptrdiff_t>(taken));
}

void to_json(Engine::Json& json, const AnalyticsNetworkQueue& queue) {
    Engine::Json entries = Engine::Json::array();
    for (const AnalyticsNetworkQueue::Entry& entry : queue.eventsQueue)
        entries.push_back(Engine::Json{{"payload", entry.payload}, {"endpoint", entry.endpoint}});
    json = Engine::Json{{"eventsQueue", std::move(entries)}};
}

void from_json(const Engine::Json& json, AnalyticsNetworkQueue& queue) {
    queue.eventsQueue.clear();
    auto found = json.find("eventsQueue");
    if (found == json.end() || found->is_null())
        return;
    if (!found->is_array())
        throw Engine::JsonException("eventsQueue is not an array");
    for (const Engine::Json& entry : *found) {
        if (!entry.is_object())
            throw Engine::JsonException("an eventsQueue entry is not an object");
        Engine::Json payload = entry.value("payload", Engine::Json(nullptr));
        auto endpoint = entry.find("endpoint");
        std::string text = endpoint != entry.end() && endpoint->is_string() ? endpoint->get<std::string>() : "";
        queue.eventsQueue.emplace_back(std::move(payload), std::move(text));
    }
}

} // namespace Kelmora::Analytics::State
