#pragma once

#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/uidoc/VisualElement.h"

#include <memory>

namespace Engine::UIElements {

// A screen-sized surface that shows element trees: its visual tree's root has the screen's size. While
// an engine runtime runs, the panel updates once per frame, in PreLateUpdate after the behaviours'
// LateUpdate: the frame's scripted clicks press the buttons they name, then every element of the tree
// (in tree order) runs its due scheduled items, its pending geometry change and its bindings. A change
// of the screen size since the last update is a geometry change of every element.
class Panel {
public:
    // Order of the panel update among PreLateUpdate systems.
    static constexpr int PlayerLoopOrder = 100;

    Panel();
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    VisualElement& visualTree() { return *root_; }
    float width() const;
    float height() const;

    void Update();

private:
    void PressClickedButtons();

    std::shared_ptr<VisualElement> root_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    PlayerLoopSystemHandle system_;
};

} // namespace Engine::UIElements
