/*
 * Runs an element's delayed work at most once per schedule. ExecuteLater sets the due time and
 * enlists the item with its owner, and RunIfDue later fires it.
 */
#include "engine/uidoc/ScheduledItem.h"

#include "engine/core/Time.h"
#include "engine/uidoc/VisualElement.h"

#include <cmath>

namespace Engine::UIElements {

ScheduledItem::ScheduledItem(VisualElement& owner, std::function<void()> action)
    : owner_(&owner), action_(std::move(action)) {}

std::int64_t ScheduledItem::Now() {
    return static_cast<std::int64_t>(std::llround(Time::realtimeSinceStartup() * 1000.0));
}

void ScheduledItem::ExecuteLater(std::int64_t delayMs) {
    dueMs_ = Now() + (delayMs < 0 ? 0 : delayMs);
    active_ = true;
    // shared_from_this needs an item already owned by a shared_ptr, so scheduling cannot happen in
    // the constructor. The listed_ flag prevents a second enlistment.
    if (!listed_ && owner_ != nullptr)
        owner_->Enlist(shared_from_this());
}

bool ScheduledItem::RunIfDue(std::int64_t nowMs) {
    if (!active_ || nowMs < dueMs_)
        return false;
    // Cleared before the action runs, so an action that calls ExecuteLater on its own item stays
    // scheduled and can repeat.
    active_ = false;
    if (action_)
        action_();
    return true;
}

std::shared_ptr<ScheduledItem> ElementScheduler::Execute(std::function<void()> action) {
    auto item = std::make_shared<ScheduledItem>(*owner_, std::move(action));
    item->ExecuteLater(0);
    return item;
}

} // namespace Engine::UIElements
