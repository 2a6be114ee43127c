#pragma once

// Engine::Screen: the pixel size of the device's screen. The app sets it from the project settings
// ("screenWidth", "screenHeight"); tests set it as they need. It belongs to the running EngineRuntime
// and returns to 1080 x 1920 (a portrait phone) when that runtime ends. Main thread only.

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
};

} // namespace Engine
