#pragma once

namespace Game::Connection {

// Registers the connection error window and the unstable-connection indicator for scene and template
// files, and the window's "Reload" for their buttons.
void RegisterConnectionTypes();

} // namespace Game::Connection
