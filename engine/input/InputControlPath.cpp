/*
 * Turns a control path into the list of controls it matches, and a control back into its path.
 * Resolve splits the text at the first slash, lets DeviceOf judge the layout, then goes by device:
 * ResolveTouch parses the slot, while mouse and generic pointer names are handled in Resolve
 * itself. Names are compared exactly, case included.
 */
#include "engine/input/InputControlPath.h"

#include "engine/core/Exceptions.h"

#include <charconv>

namespace Engine {

namespace {

using ValueKind = InputControl::ValueKind;

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    throw ArgumentException("Control path '" + path + "': " + why + ".");
}

// Sets `kind` only when the name is known. `touch` swaps two of the names, so "leftButton" is
// refused for a touch and "press" for the mouse.
bool PointerControl(const std::string& name, ValueKind& kind, bool touch) {
    if (name == "position" || name == "delta") {
        kind = ValueKind::Vector2;
        return true;
    }
    if (name == (touch ? "touchId" : "pointerId")) {
        kind = ValueKind::Integer;
        return true;
    }
    if (name == (touch ? "press" : "leftButton")) {
        kind = ValueKind::Button;
        return true;
    }
    return false;
}

InputControl Touch(int slot, const std::string& name, ValueKind kind) {
    InputControl control;
    control.device = InputDeviceKind::Touchscreen;
    control.touchIndex = slot;
    control.name = name;
    control.kind = kind;
    return control;
}

std::vector<InputControl> ResolveTouch(const std::string& path, const std::string& rest) {
    const auto slash = rest.find('/');
    if (rest.rfind("touch", 0) != 0 || slash == std::string::npos)
        Fail(path, "a touch screen control is <Touchscreen>/touchN/control");
    int slot = -1;
    const char* first = rest.data() + 5;
    const char* last = rest.data() + slash;
    const auto parsed = std::from_chars(first, last, slot);
    // The number must fill all the text up to the slash: "touch2/press" gives slot 2, while
    // "touch2x/press" stops early, "touch/press" has no digits and "touch5/press" is out of range,
    // so those three fail.
    if (parsed.ec != std::errc() || parsed.ptr != last || slot < 0 ||
        slot >= InputControlPath::TouchSlotCount)
        Fail(path,
             "the touch slot must be touch0 to touch" + std::to_string(InputControlPath::TouchSlotCount - 1));
    const std::string name = rest.substr(slash + 1);
    ValueKind kind{};
    if (!PointerControl(name, kind, true))
        Fail(path, "a touch has no control '" + name + "'");
    return {Touch(slot, name, kind)};
}

} // namespace

std::string InputControl::path() const {
    if (device == InputDeviceKind::Touchscreen)
        return "<Touchscreen>/touch" + std::to_string(touchIndex) + "/" + name;
    return "<Mouse>/" + name;
}

InputDeviceKind InputControlPath::DeviceOf(const std::string& layout) {
    if (layout == "<Mouse>" || layout == "<Pointer>")
        return InputDeviceKind::Mouse;
    if (layout == "<Touchscreen>")
        return InputDeviceKind::Touchscreen;
    if (layout == "<Keyboard>")
        return InputDeviceKind::Keyboard;
    if (layout == "<Gamepad>")
        return InputDeviceKind::Gamepad;
    Fail(layout, "unknown device");
}

std::vector<InputControl> InputControlPath::Resolve(const std::string& path) {
    const auto slash = path.find('/');
    // The tests run left to right: once the first character is known to be '<', the slash can't be
    // at 0, so `slash - 1` is a valid index.
    if (path.empty() || path.front() != '<' || slash == std::string::npos || slash + 1 == path.size() ||
        path[slash - 1] != '>')
        Fail(path, "a control path is <Device>/control");
    const std::string layout = path.substr(0, slash);
    const std::string rest = path.substr(slash + 1);
    const InputDeviceKind device = DeviceOf(layout);
    // The control name isn't checked for these devices: "<Keyboard>/anything" gives an empty list,
    // not an error.
    if (device == InputDeviceKind::Keyboard || device == InputDeviceKind::Gamepad)
        return {};
    if (device == InputDeviceKind::Touchscreen)
        return ResolveTouch(path, rest);
    ValueKind kind{};
    // DeviceOf maps both layouts to the mouse, so the layout text has to tell them apart.
    if (layout == "<Pointer>") {
        if (rest != "position" && rest != "delta")
            Fail(path, "a pointer has the controls position and delta");
        // The mouse comes first, then slots 0 to 4: six controls for "<Pointer>/position".
        std::vector<InputControl> controls{{InputDeviceKind::Mouse, -1, rest, ValueKind::Vector2}};
        for (int slot = 0; slot < TouchSlotCount; ++slot)
            controls.push_back(Touch(slot, rest, ValueKind::Vector2));
        return controls;
    }
    if (!PointerControl(rest, kind, false))
        Fail(path, "the mouse has no control '" + rest + "'");
    return {{InputDeviceKind::Mouse, -1, rest, kind}};
}

} // namespace Engine
