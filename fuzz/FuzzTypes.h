#pragma once

namespace Fuzz {

// Registers the engine's asset, component and settings types once (not the navigation components:
// a scene may ask a surface to bake a huge area, which is slow rather than wrong; the bake has its
// own harness).
void RegisterEngineTypes();

} // namespace Fuzz
