#pragma once

// Engine::Screen: the pixel size of the device's screen. The app sets it from the project settings
// ("screenWidth", "screenHeight"); tests set it as they need. It belongs to the running EngineRuntime
// and returns to 1080 x 1920 (a portrait phone) when that runtime ends. Main thread only.
//
// The safe area is the part of the screen no notch or rounded corner covers, in pixels from the
// bottom-left; it is the whole screen unless set, and follows a resolution change back to the whole
// screen.

#include "engine/core/Math/Rect.h"

namespace Engine {

class Screen {
public:
    Screen() = delete;

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int width();
    static int height();
    // Both at least 1 pixel; ArgumentOutOfRangeException otherwise.
    static void SetResolution(int width, int height);

    static Rect safeArea();
    // Inside the screen and not empty; ArgumentOutOfRangeException otherwise.
    static void SetSafeArea(const Rect& area);
};

} // namespace Engine
