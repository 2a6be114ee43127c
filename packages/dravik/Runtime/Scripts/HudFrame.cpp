/*
 * Connects the frame's button to the console for as long as the frame is enabled.
 */
#include "packages/dravik/Runtime/Scripts/HudFrame.h"

#include "engine/assets/TypeDescription.h"
#include "engine/uidoc/Button.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

namespace Kelmora::Dravik {

void HudFrame::Describe(Engine::TypeDescription<HudFrame>& type) {
    type.Base<ConsoleFrame>();
}

void HudFrame::Construct(IDravik* dravik) {
    console = dravik;
}

void HudFrame::Initialize() {
    auto& button = ElementLookup::Require<Engine::UIElements::Button>(Root(), "open-console");
    openButton = button.clicked().Subscribe([this] {
        // Without a console from Construct, a click does nothing.
        if (console != nullptr)
            console->OpenConsole();
    });
}

// Ends the subscription, since Initialize subscribes again at the next enabling.
void HudFrame::Dispose() {
    openButton.Dispose();
}

} // namespace Kelmora::Dravik
