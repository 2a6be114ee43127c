/*
 * Drives an element tree once per frame from the player loop. Update delivers clicks first, then
 * marks geometry changes, then runs every element, so work done by a click handler is in place
 * before the elements run.
 */
#include "engine/uidoc/Panel.h"

#include "engine/camera/Screen.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/uidoc/Button.h"

namespace Engine::UIElements {

Panel::Panel() : root_(std::make_shared<VisualElement>()) {
    root_->SetName("panel-root");
    root_->SetPanel(this);
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    // Without a runtime no system is added, and Update runs only when called directly.
    if (EngineRuntime::Current() != nullptr)
        system_ = PlayerLoop::AddSystem(PlayerLoopTiming::PreLateUpdate, PlayerLoopOrder, [this] { Update(); });
}

Panel::~Panel() {
    system_.Dispose();
    // Shared ownership may let the root outlive the panel, so its pointer back is cleared.
    root_->SetPanel(nullptr);
}

float Panel::width() const {
    return static_cast<float>(Screen::width());
}

float Panel::height() const {
    return static_cast<float>(Screen::height());
}

void Panel::Update() {
    PressClickedButtons();
    if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) {
        screenWidth_ = Screen::width();
        screenHeight_ = Screen::height();
        root_->MarkGeometryChanged();
    }
    // A snapshot of owning pointers, so callbacks may add or remove elements during the loop. The
    // panel check below skips those that have left since.
    std::vector<std::shared_ptr<VisualElement>> tree;
    root_->CollectTree(tree);
    // One time for the whole pass, so all elements judge due items against the same moment.
    const std::int64_t now = ScheduledItem::Now();
    for (const auto& element : tree)
        if (element->panel() == this)
            element->RunUpdate(now);
}

void Panel::PressClickedButtons() {
    if (EngineRuntime::Current() == nullptr)
        return;
    const std::vector<std::string> clicks = Input::clicks();
    for (const std::string& target : clicks)
        for (Button* button : root_->Query<Button>(target))
            if (button->Click())
                break;
}

} // namespace Engine::UIElements
