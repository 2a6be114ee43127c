/*
 * Keeps one process-wide screen size and safe area, which the getters read and the setters replace
 * after checking their arguments. The setters also arrange, once per runtime, for the defaults to
 * come back at shutdown; reading registers nothing.
 */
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
    bool safeAreaSet = false;
    Rect safeArea;
};

Size& CurrentSize() {
    static Size size;
    return size;
}

Size& Registered() {
    Size& size = CurrentSize();
    if (!size.resetRegistered && EngineRuntime::Current() != nullptr) {
        // The shutdown action assigns a fresh Size, which clears this flag too, so a setter under
        // the next runtime registers again.
        size.resetRegistered = true;
        EngineRuntime::AtShutdown([] { CurrentSize() = Size{}; });
    }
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
    Size& size = Registered();
    size.width = width;
    size.height = height;
    // An area measured on the old size may not fit the new one.
    size.safeAreaSet = false;
}

Rect Screen::safeArea() {
    const Size& size = CurrentSize();
    if (size.safeAreaSet)
        return size.safeArea;
    return {0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)};
}

void Screen::SetSafeArea(const Rect& area) {
    Size& size = CurrentSize();
    // Negating the whole test also refuses NaN, as comparisons with it are false. On the default
    // screen, x 100 with width 1000 reaches 1100, past 1080, and throws.
    if (!(area.width > 0.0f && area.height > 0.0f && area.x >= 0.0f && area.y >= 0.0f &&
          area.XMax() <= static_cast<float>(size.width) && area.YMax() <= static_cast<float>(size.height)))
        throw ArgumentOutOfRangeException("area", "The safe area must be a non-empty part of the screen.");
    Registered().safeArea = area;
    size.safeAreaSet = true;
}

} // namespace Engine
