/*
 * Switches between two frames and forwards panel calls to the main one. Each use of a frame goes
 * through Main or Hud, which look the reference up again at every call, so a frame that is gone
 * raises an exception instead of being dereferenced.
 */
#include "packages/dravik/Runtime/Scripts/Dravik.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

namespace Kelmora::Dravik {

void Dravik::Describe(Engine::TypeDescription<Dravik>& type) {
    type.Field("mainFrame", &Dravik::mainFrame).Field("hudFrame", &Dravik::hudFrame);
}

// Null is accepted here and is reported only when a method needs the frame.
void Dravik::SetFrames(MainFrame* main, HudFrame* hud) {
    mainFrame = main;
    hudFrame = hud;
}

MainFrame& Dravik::Main() const {
    if (MainFrame* frame = mainFrame.Get())
        return *frame;
    throw Engine::InvalidOperationException("The console has no main frame (field \"mainFrame\").");
}

HudFrame& Dravik::Hud() const {
    if (HudFrame* frame = hudFrame.Get())
        return *frame;
    throw Engine::InvalidOperationException("The console has no heads-up frame (field \"hudFrame\").");
}

// The frames are looked up one after the other: without a heads-up frame, the main frame is
// already shown when Hud throws.
void Dravik::OpenConsole() {
    Main().Show();
    Hud().Hide();
}

void Dravik::CloseConsole() {
    Main().Hide();
    Hud().Show();
}

void Dravik::AddPanel(std::shared_ptr<IPanelController> panel, std::shared_ptr<Engine::UIElements::VisualElement> view) {
    Main().AddPanel(std::move(panel), std::move(view));
}

void Dravik::RemovePanel(const std::shared_ptr<IPanelController>& panel) {
    Main().RemovePanel(panel);
}

} // namespace Kelmora::Dravik
