#pragma once

// Kelmora::Dravik::Elements::MessagePopup: a custom element showing a short message in its label "text"
// inside its element "container" (the style sheet hides a disabled container). The message hides
// `showTime` seconds (document attribute "show-time", default 3) after the latest ShowMessage, on the
// element's real-time scheduler, so it also hides while game time stands still.
//
//   {"type": "Kelmora.Dravik.Elements.MessagePopup", "attributes": {"show-time": 3},
//    "children": [{"name": "container", "children": [{"type": "Label", "name": "text"}]}]}

#include "engine/core/TypeName.h"
#include "engine/uidoc/ScheduledItem.h"
#include "engine/uidoc/VisualElement.h"

#include <memory>
#include <string>

namespace Kelmora::Dravik::Elements {

class MessagePopup final : public Engine::UIElements::VisualElement {
public:
    MessagePopup();

    float showTime() const { return showTime_; }
    void SetShowTime(float seconds) { showTime_ = seconds; }
    bool HasPendingHide() const { return scheduledItem != nullptr; }

    void ShowMessage(const std::string& message);
    void Hide();

    bool SetAttribute(std::string_view name, std::string_view value) override;

private:
    float showTime_ = 3.0f;
    std::shared_ptr<Engine::UIElements::ScheduledItem> scheduledItem;
};

} // namespace Kelmora::Dravik::Elements

ENGINE_TYPE_NAME(Kelmora::Dravik::Elements::MessagePopup, "Kelmora.Dravik.Elements.MessagePopup")
