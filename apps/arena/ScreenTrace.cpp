/*
 * Builds a one-line text of the current screen from scenes, loading screens and windows, and
 * prints it when it differs from the last one printed. The constructor hooks Trace into the player
 * loop; Trace calls Describe, which gathers the parts through the local helpers and keeps no
 * state, so it can also be called alone.
 */
#include "apps/arena/ScreenTrace.h"

#include "Scripts/Loading/UI/LoadingUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowType.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <vector>

namespace Arena {

namespace {

using Kelmora::UI::WindowsSystem::BaseWindow;

// Active, with no disabled canvas on it or on its parents up to `top`.
bool ShownWithin(const Engine::GameObject& object, const Engine::GameObject& top) {
    if (!object.activeInHierarchy())
        return false;
    // The walk starts at the object itself and climbs, since a disabled canvas on a parent hides
    // everything beneath it.
    for (const Engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        for (const Engine::UI::Canvas* canvas : at->gameObject().GetComponents<Engine::UI::Canvas>())
            if (!canvas->enabled())
                return false;
        // Tested after the canvases of `top`, so those still count while anything above it is
        // ignored.
        if (&at->gameObject() == &top)
            break;
    }
    return true;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    // Escaping line breaks, quotes and backslashes keeps the trace to one line per change and the
    // end of each text unambiguous.
    for (const char c : text) {
        if (c == '\n')
            quoted += "\\n";
        else if (c == '"' || c == '\\')
            quoted += std::string("\\") + c;
        else
            quoted += c;
    }
    return quoted + "\"";
}

std::string WindowName(const BaseWindow& window) {
    // The fallback is the object's name without a trailing "(Clone)": "ShopWindow(Clone)" becomes
    // "ShopWindow". WindowType::Of receives it along with the window.
    Kelmora::UI::WindowsSystem::WindowType fallback;
    fallback.shortName = window.gameObject().name();
    const std::string clone = "(Clone)";
    if (fallback.shortName.size() >= clone.size() &&
        fallback.shortName.compare(fallback.shortName.size() - clone.size(), clone.size(), clone) == 0)
        fallback.shortName.resize(fallback.shortName.size() - clone.size());
    return Kelmora::UI::WindowsSystem::WindowType::Of(window, fallback).shortName;
}

// The window's name and the texts of its visible labels, leaving out those of windows opened inside it.
std::string DescribeWindow(const BaseWindow& window) {
    std::string text = WindowName(window);
    for (const Engine::UI::TextLabel* label :
         window.gameObject().GetComponentsInChildren<Engine::UI::TextLabel>()) {
        // The last test compares the label's closest window with this one, so a nested window's
        // texts appear only under that window.
        if (!label->enabled() || label->text().empty() ||
            !ShownWithin(label->gameObject(), window.gameObject()) ||
            label->gameObject().GetComponentInParent<BaseWindow>() != &window)
            continue;
        text += " " + Quoted(label->text());
    }
    return text;
}

// Shown windows (their own canvas on: a nested window stays shown while a fullscreen one above hides its
// owner), topmost first: the higher canvas order, and for equal orders the later in hierarchy order.
std::vector<const BaseWindow*> VisibleWindows() {
    std::vector<const BaseWindow*> visible;
    for (const BaseWindow* window : Engine::GameObject::FindObjectsOfType<BaseWindow>())
        if (window->IsWindowActive())
            visible.push_back(window);
    // Reversing first puts later objects ahead, and the stable sort keeps that order among equals.
    // Windows A, B, C with orders 0, 5, 5 become C, B, A.
    std::reverse(visible.begin(), visible.end());
    std::stable_sort(visible.begin(), visible.end(), [](const BaseWindow* left, const BaseWindow* right) {
        return left->WindowCanvas()->sortingOrder() > right->WindowCanvas()->sortingOrder();
    });
    return visible;
}

bool LoadingScreenShown() {
    for (const auto* screen : Engine::GameObject::FindObjectsOfType<Game::Loading::UI::LoadingUI>())
        if (screen->IsActive())
            return true;
    return false;
}

void Append(std::string& line, const std::string& part) {
    if (!line.empty())
        line += " | ";
    line += part;
}

} // namespace

// The callback captures this, which is why the class can't be copied.
ScreenTrace::ScreenTrace(std::ostream& out)
    : out(out), system(Engine::PlayerLoop::AddSystem(Engine::PlayerLoopTiming::PostLateUpdate,
                                                     PlayerLoopOrder, [this] { Trace(); })) {}

std::string ScreenTrace::Describe() {
    std::string line;
    // Starts at 1 to skip the first scene; with a single scene loaded nothing is added.
    for (int i = 1; i < Engine::SceneManager::sceneCount(); ++i)
        Append(line, Engine::SceneManager::GetSceneAt(i).name());
    if (LoadingScreenShown())
        Append(line, "loading");
    for (const BaseWindow* window : VisibleWindows())
        Append(line, DescribeWindow(*window));
    return line;
}

void ScreenTrace::Trace() {
    std::string now = Describe();
    // `shown` starts empty, so nothing is printed until something first appears; "-" is printed
    // only when a screen empties again.
    if (now == shown)
        return;
    shown = std::move(now);
    char time[32];
    std::snprintf(time, sizeof time, "[%.2f] ", Engine::Time::realtimeSinceStartup());
    // std::endl flushes, so each change is visible at once even when the output is a pipe.
    out << time << (shown.empty() ? "-" : shown) << std::endl;
}

} // namespace Arena
