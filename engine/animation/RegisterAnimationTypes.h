#pragma once

namespace Engine {

// Registers the animation types that asset files name (the Animator component and the controller
// asset) with the type registry. Call before such files load; calling twice is harmless.
void RegisterAnimationTypes();

} // namespace Engine
