#pragma once

namespace Kelmora::InputSystem {

// Registers, once before scenes load, what input-actions descriptions and asset files name: the
// "PointerInput" composite, the "ScreenNormalization" processor, KelmoraInputSettings and
// InputListener (with the engine's input, physics and interface types). Safe to call again.
class InputSystemTypes {
public:
    static void Register();
};

} // namespace Kelmora::InputSystem
