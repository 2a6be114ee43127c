#pragma once

// Engine::Event<Args...>: a C# event (a multicast delegate) with RAII subscriptions.
//
//   Engine::Event<int> Changed;
//   Engine::EventSubscription subscription = Changed.Subscribe([](int level) { ... });
//   Changed.Invoke(3);
//   subscription.Dispose();   // or let it go out of scope
//
// Invoke calls the handlers in subscription order over the list as it stood when the raise began:
// a handler subscribed during the raise is first called by the next raise, and a handler unsubscribed
// (or cleared) during the raise is not called if its turn has not come yet. Handlers may destroy the
// event itself while it raises. An exception thrown by a handler propagates to the caller of Invoke and
// the remaining handlers of that raise are skipped, as with a C# delegate.
//
// Cost: Subscribe appends; Invoke walks the list once with no allocation; removals during a raise are
// compacted when the outermost raise ends. Main thread only.

#include "engine/core/EventSubscription.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            state = std::move(other.state);
        }
        return *this;
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Subscriptions left behind become inert.
    ~Event() { Clear(); }

    // An empty handler is accepted and never called (it still counts until unsubscribed).
    [[nodiscard]] EventSubscription Subscribe(Handler handler);
    void Invoke(Args... args) const;
    // Handlers subscribed and not yet removed.
    std::size_t HandlerCount() const noexcept { return state ? state->liveCount : 0; }
    // Removes every handler; their subscriptions become inert.
    void Clear() noexcept;

private:
    struct Entry {
        std::uint64_t id = 0;
        std::shared_ptr<Handler> handler; // shared so a handler that removes itself survives its own call
        bool alive = true;
    };

    struct State : EventDetail::SubscriptionOwner {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        std::size_t liveCount = 0;
        int raising = 0;
        bool needsCompaction = false;

        void Unsubscribe(std::uint64_t id) noexcept override;
        bool IsSubscribed(std::uint64_t id) const noexcept override;
        void Compact() noexcept;
    };

    struct RaiseScope {
        std::shared_ptr<State> state;
        explicit RaiseScope(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raising; }
        ~RaiseScope() {
            if (--state->raising == 0 && state->needsCompaction) {
                state->Compact();
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

    std::shared_ptr<State> state;
};

template <class... Args>
EventSubscription Event<Args...>::Subscribe(Handler handler) {
    if (!state) {
        state = std::make_shared<State>();
    }
    std::uint64_t id = state->nextId++;
    Entry entry;
    entry.id = id;
    entry.handler = std::make_shared<Handler>(std::move(handler));
    state->entries.push_back(std::move(entry));
    ++state->liveCount;
    return EventSubscription(std::weak_ptr<EventDetail::SubscriptionOwner>(state), id);
}

template <class... Args>
void Event<Args...>::Invoke(Args... args) const {
    if (!state || state->liveCount == 0) {
        return;
    }
    RaiseScope scope(state); // keeps the state alive even if a handler destroys this event
    State& raised = *scope.state;
    const std::size_t count = raised.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!raised.entries[i].alive) {
            continue;
        }
        std::shared_ptr<Handler> handler = raised.entries[i].handler;
        if (*handler) {
            (*handler)(args...);
        }
    }
}

template <class... Args>
void Event<Args...>::Clear() noexcept {
    if (!state) {
        return;
    }
    for (auto& entry : state->entries) {
        entry.alive = false;
    }
    state->liveCount = 0;
    if (state->raising > 0) {
        state->needsCompaction = true;
    } else {
        state->entries.clear();
    }
}

template <class... Args>
void Event<Args...>::State::Unsubscribe(std::uint64_t id) noexcept {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].id == id && entries[i].alive) {
            entries[i].alive = false;
            --liveCount;
            if (raising > 0) {
                needsCompaction = true;
            } else {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }
}

template <class... Args>
bool Event<Args...>::State::IsSubscribed(std::uint64_t id) const noexcept {
    for (const auto& entry : entries) {
        if (entry.id == id) {
            return entry.alive;
        }
    }
    return false;
}

template <class... Args>
void Event<Args...>::State::Compact() noexcept {
    std::erase_if(entries, [](const Entry& entry) { return !entry.alive; });
    needsCompaction = false;
}

} // namespace Engine
