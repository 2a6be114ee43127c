/*
 * Maps a frame's active flag to the display style of its document root and ties both to the
 * component's enabling and disabling. Show and Hide store the flag, so a frame enabled again
 * returns to the state it last had.
 */
#include "packages/dravik/Runtime/Scripts/ConsoleFrame.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

namespace Kelmora::Dravik {

void ConsoleFrame::Describe(Engine::TypeDescription<ConsoleFrame>& type) {
    type.Field("document", &ConsoleFrame::document)
        .Field("isActive", &ConsoleFrame::isActive)
        .Field("onOpen", &ConsoleFrame::onOpen)
        .Field("onClose", &ConsoleFrame::onClose);
}

Engine::UIElements::VisualElement& ConsoleFrame::Root() const {
    Engine::UIElements::UIDocument* frameDocument = document.Get();
    if (frameDocument == nullptr)
        throw Engine::InvalidOperationException("The console frame '" + gameObject().name() + "' has no document.");
    return *frameDocument->rootVisualElement();
}

void ConsoleFrame::Show() {
    isActive = true;
    Root().style().display = Engine::UIElements::DisplayStyle::Flex;
    // Raised last, so listeners find the flag and the display style already set.
    onOpen.Invoke();
}

void ConsoleFrame::Hide() {
    isActive = false;
    Root().style().display = Engine::UIElements::DisplayStyle::None;
    onClose.Invoke();
}

void ConsoleFrame::OnEnable() {
    // Runs before Show or Hide, so a derived frame is wired up before the onOpen or onClose
    // listeners are called.
    Initialize();
    if (isActive)
        Show();
    else
        Hide();
}

// Leaves isActive and the display style alone and raises no onClose.
void ConsoleFrame::OnDisable() {
    Dispose();
}

} // namespace Kelmora::Dravik
