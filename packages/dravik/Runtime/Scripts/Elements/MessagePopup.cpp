/*
 * Shows a text and hides it after a delay, using a single scheduled item whose presence means that
 * a hide is pending.
 */
#include "packages/dravik/Runtime/Scripts/Elements/MessagePopup.h"

#include "engine/uidoc/AttributeValue.h"
#include "engine/uidoc/Label.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

namespace Kelmora::Dravik::Elements {

MessagePopup::MessagePopup() {
    style().flexGrow = 1.0f;
    style().flexShrink = 1.0f;
}

bool MessagePopup::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "show-time") {
        const std::optional<float> seconds = Engine::UIElements::AttributeValue::Float(value);
        // Text that is not a number, or a negative one, is refused and the earlier time stays;
        // zero is accepted.
        if (!seconds || *seconds < 0.0f)
            return false;
        showTime_ = *seconds;
        return true;
    }
    return VisualElement::SetAttribute(name, value);
}

void MessagePopup::ShowMessage(const std::string& message) {
    ElementLookup::Require<Engine::UIElements::VisualElement>(*this, "container").SetEnabled(true);
    ElementLookup::Require<Engine::UIElements::Label>(*this, "text").SetText(message);
    // A pending item is reused and its delay set anew: with 3 seconds, messages at 0 s and 2 s
    // lead to one hide at 5 s.
    if (!scheduledItem)
        scheduledItem = schedule().Execute([this] { Hide(); });
    // The scheduler counts in milliseconds, so 0.5 seconds becomes 500.
    scheduledItem->ExecuteLater(static_cast<std::int64_t>(showTime_ * 1000.0f));
}

void MessagePopup::Hide() {
    ElementLookup::Require<Engine::UIElements::VisualElement>(*this, "container").SetEnabled(false);
    // Makes HasPendingHide false and lets the next ShowMessage schedule a new item.
    scheduledItem.reset();
}

} // namespace Kelmora::Dravik::Elements
