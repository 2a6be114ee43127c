#pragma once

namespace Game::UI {

// Registers the round's interface components and windows (Scripts/UI) and the methods their buttons call.
void RegisterUITypes();

} // namespace Game::UI
