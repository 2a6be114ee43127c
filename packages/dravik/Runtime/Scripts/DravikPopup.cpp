/*
 * Looks up the popup element once, on waking, and hands later messages to it.
 */
#include "packages/dravik/Runtime/Scripts/DravikPopup.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"

namespace Kelmora::Dravik {

void DravikPopup::Describe(Engine::TypeDescription<DravikPopup>& type) {
    type.Field("document", &DravikPopup::document);
}

void DravikPopup::Awake() {
    // Without a document or a matching element the pointer stays null, and no later call searches
    // again. Q gives a plain pointer; shared_from_this turns it into shared ownership, which keeps
    // the element alive even if it leaves the tree.
    if (Engine::UIElements::UIDocument* popupDocument = document.Get())
        if (auto* popup = popupDocument->rootVisualElement()->Q<Elements::MessagePopup>())
            messagePopup = std::static_pointer_cast<Elements::MessagePopup>(popup->shared_from_this());
}

void DravikPopup::ShowMessage(const std::string& message) {
    if (!messagePopup) {
        Engine::Debug::LogWarning("The console popup has no MessagePopup element; message: " + message, this);
        return;
    }
    messagePopup->ShowMessage(message);
}

} // namespace Kelmora::Dravik
