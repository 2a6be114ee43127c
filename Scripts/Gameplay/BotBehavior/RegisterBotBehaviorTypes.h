#pragma once

namespace Game::Gameplay::BotBehavior {

// Registers the bot's sensors (EnemyDetector, NeutralUnitDetector, AvoidanceResolver) with the asset type
// registry and the six bot action nodes with the behaviour node registry, after the behaviour runtime's
// own types. Call before bot templates or the bot graph load; calling twice is harmless.
void RegisterBotBehaviorTypes();

} // namespace Game::Gameplay::BotBehavior
