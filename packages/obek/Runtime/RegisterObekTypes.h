#pragma once

namespace Kelmora::AudioModule {

// Registers the audio package's assets and components (and the engine's audio types) with the type
// registry.
void RegisterObekTypes();

} // namespace Kelmora::AudioModule
