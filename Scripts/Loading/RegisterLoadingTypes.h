#pragma once

namespace Game::Loading {

// Registers the loading screen's settings and view components and the content scenes' installer with
// the type registry (the engine's interface types included).
void RegisterLoadingTypes();

} // namespace Game::Loading
