#include "engine/camera/Screen.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

#include <string>

namespace Engine {

namespace {

struct Size {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    bool resetRegistered = false;
};

Size& CurrentSize() {
    static Size size;
    return size;
}

} // namespace

int Screen::width() {
    return CurrentSize().width;
}

int Screen::height() {
    return CurrentSize().height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1)
        throw ArgumentOutOfRangeException("width", "A screen is at least 1 x 1 pixels, not " +
                                                       std::to_string(width) + " x " + std::to_string(height) +
                                                       ".");
    Size& size = CurrentSize();
    if (!size.resetRegistered && EngineRuntime::Current() != nullptr) {
        size.resetRegistered = true;
        EngineRuntime::AtShutdown([] { CurrentSize() = Size{}; });
    }
    size.width = width;
    size.height = height;
}

} // namespace Engine
