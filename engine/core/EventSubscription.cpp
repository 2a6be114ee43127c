/*
 * Ties one handler's registration to the lifetime of a movable handle. The handle finds the event
 * state through a weak reference, so holding it does not keep that state alive.
 */
#include "engine/core/EventSubscription.h"

#include <utility>

namespace Engine {

EventSubscription::EventSubscription(std::weak_ptr<EventDetail::SubscriptionOwner> owner,
                                     std::uint64_t id) noexcept
    : owner(std::move(owner)), id(id) {}

EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : owner(std::move(other.owner)), id(std::exchange(other.id, 0)) {
    other.owner.reset();
}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
    if (this != &other) {
        // Removes the handler this handle already held; overwriting owner first would leave it
        // registered with no handle to remove it.
        Dispose();
        owner = std::move(other.owner);
        other.owner.reset();
        id = std::exchange(other.id, 0);
    }
    return *this;
}

EventSubscription::~EventSubscription() {
    Dispose();
}

void EventSubscription::Dispose() noexcept {
    if (auto locked = owner.lock()) {
        locked->Unsubscribe(id);
    }
    owner.reset();
    id = 0;
}

bool EventSubscription::IsSubscribed() const noexcept {
    auto locked = owner.lock();
    return locked && locked->IsSubscribed(id);
}

} // namespace Engine
