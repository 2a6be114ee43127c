/*
 * Makes the names used in input-action descriptions and asset files resolve to C++ types, taking
 * the engine's own types first and then this package's.
 */
#include "packages/inputsystem/Runtime/Scripts/InputSystemTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RegisterInputTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "packages/inputsystem/Runtime/Scripts/InputData/PointerInputComposite.h"
#include "packages/inputsystem/Runtime/Scripts/InputData/ScreenNormalizationProcessor.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/InputListener.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/KelmoraInputSettings.h"

namespace Kelmora::InputSystem {

void InputSystemTypes::Register() {
    Engine::RegisterInputTypes();
    Engine::RegisterPhysicsTypes();
    Engine::UI::RegisterUiTypes();
    // The quoted names here and on the next call are the keys that descriptions use, so changing
    // one breaks every description that still has the old spelling.
    Engine::InputSystem::RegisterBindingComposite<InputData::PointerInputComposite>("PointerInput");
    Engine::InputSystem::RegisterProcessor<InputData::ScreenNormalizationProcessor>("ScreenNormalization");
    // No name is passed here; asset files refer to these two by the string each header gives to
    // ENGINE_TYPE_NAME.
    Engine::TypeRegistry::Register<Settings::KelmoraInputSettings, SceneTapping::InputListener>();
}

} // namespace Kelmora::InputSystem
