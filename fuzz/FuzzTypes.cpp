/*
 * Registers the engine's types for harnesses that read them, with later calls doing nothing.
 */
#include "fuzz/FuzzTypes.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/behavior/RegisterBehaviorTypes.h"
#include "engine/input/RegisterInputTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/rendering/RegisterRenderingTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace Fuzz {

void RegisterEngineTypes() {
    // A static local is initialized once even when threads race, so the lambda runs a single time;
    // its value only exists to trigger that.
    static const bool registered = [] {
        Engine::RegisterAssetTypes();
        Engine::RegisterPhysicsTypes();
        Engine::RegisterRenderingTypes();
        Engine::UI::RegisterUiTypes();
        Engine::RegisterAnimationTypes();
        Engine::RegisterInputTypes();
        Engine::RegisterBehaviorTypes();
        return true;
    }();
    (void)registered;
}

} // namespace Fuzz
