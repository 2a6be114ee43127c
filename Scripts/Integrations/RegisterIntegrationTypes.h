#pragma once

namespace Game::Integrations {

// Registers the game's integrations installer with the type registry.
void RegisterIntegrationTypes();

} // namespace Game::Integrations
