#pragma once

namespace Game::Launcher {

// Registers the launcher's types for scene, template and asset files: the terms window with its panel,
// addresses and button methods, the ads settings asset and BootstrapInstaller.
void RegisterLauncherTypes();

} // namespace Game::Launcher
