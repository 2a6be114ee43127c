#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

namespace EventDetail {

// The part of an Event's shared state a subscription needs; not for direct use.
class SubscriptionOwner {
public:
    virtual ~SubscriptionOwner() = default;
    virtual void Unsubscribe(std::uint64_t id) noexcept = 0;
    virtual bool IsSubscribed(std::uint64_t id) const noexcept = 0;
};

} // namespace EventDetail

// The handle Event<Args...>::Subscribe returns: move-only; its destructor or Dispose() removes the
// handler. Safe after the event is gone (it then does nothing) and safe to dispose twice. Not a template,
// so one container can hold subscriptions to events of any signature.
class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(std::weak_ptr<EventDetail::SubscriptionOwner> owner, std::uint64_t id) noexcept;
    EventSubscription(EventSubscription&& other) noexcept;
    EventSubscription& operator=(EventSubscription&& other) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription();

    void Dispose() noexcept;
    // True while the handler is still registered with a live event.
    bool IsSubscribed() const noexcept;

private:
    std::weak_ptr<EventDetail::SubscriptionOwner> owner;
    std::uint64_t id = 0;
};

} // namespace Engine
