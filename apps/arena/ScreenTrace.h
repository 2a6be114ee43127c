#pragma once

#include "engine/core/PlayerLoopSystemHandle.h"

#include <iosfwd>
#include <string>

namespace Arena {

// Prints one line to `out` whenever what a player would see changes, read from engine state after each
// frame's late update (the last system of PostLateUpdate):
//
//   [12.35] Gameplay | EndRoundWindow "Place 3"
//
// the real time since start-up, then, joined by " | ": the loaded content scenes (every loaded scene
// but the first), "loading" while a loading screen is up, and the visible windows topmost first, each
// with the texts of its visible labels. A screen with none of these prints "-". It is no scene object,
// so it goes on across scene reloads; it must go before the engine and `out` do.
class ScreenTrace {
public:
    static constexpr int PlayerLoopOrder = 100000;

    explicit ScreenTrace(std::ostream& out);
    ScreenTrace(const ScreenTrace&) = delete;
    ScreenTrace& operator=(const ScreenTrace&) = delete;

    // The screen now, without the time; "" when nothing is up.
    static std::string Describe();

private:
    void Trace();

    std::ostream& out;
    std::string shown;
    Engine::PlayerLoopSystemHandle system;
};

} // namespace Arena
