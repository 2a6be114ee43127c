#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine::UIElements {

class VisualElement;

// Work an element scheduled on its panel's real-time scheduler (VisualElement::schedule()). It runs
// once, at the first panel update at or after its due time, while its element is in a panel; time is
// real time in whole milliseconds, so it goes on at time scale 0. ExecuteLater moves the due time, and
// an item that ran (or was paused) can be scheduled again.
class ScheduledItem : public std::enable_shared_from_this<ScheduledItem> {
public:
    ScheduledItem(VisualElement& owner, std::function<void()> action);

    // Runs once `delayMs` after now, replacing any earlier schedule. A negative delay counts as 0.
    void ExecuteLater(std::int64_t delayMs);
    void Pause() { active_ = false; }
    bool isActive() const { return active_; }
    VisualElement* element() const { return owner_; }

    // Real time in whole milliseconds since the engine started.
    static std::int64_t Now();

    // Element side.
    bool RunIfDue(std::int64_t nowMs);
    void Detach() { owner_ = nullptr; }
    void SetListed(bool listed) { listed_ = listed; }

private:
    VisualElement* owner_;
    std::function<void()> action_;
    std::int64_t dueMs_ = 0;
    bool active_ = false;
    bool listed_ = false;
};

// The scheduling face of one element: element.schedule().Execute(action) runs `action` at the next
// panel update; .ExecuteLater(ms) on the returned item delays it.
class ElementScheduler {
public:
    explicit ElementScheduler(VisualElement& owner) : owner_(&owner) {}
    std::shared_ptr<ScheduledItem> Execute(std::function<void()> action);

private:
    VisualElement* owner_;
};

} // namespace Engine::UIElements
