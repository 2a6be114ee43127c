/*
 * Makes the feedback components known to the engine's type registry and one sound method callable
 * by name from scene events.
 */
#include "Scripts/Haptics/RegisterFeedbackTypes.h"

#include "Art/SFX/Scripts/UnitJoinSfxCue.h"
#include "Scripts/Gameplay/SceneEventCall.h"
#include "Scripts/Haptics/HapticButton.h"
#include "Scripts/Shaders/RandomPerObjectSetter.h"

#include "packages/haptics/Runtime/Scripts/RegisterHapticsTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace Game::Haptics {

void RegisterFeedbackTypes() {
    Kelmora::Haptics::RegisterHapticsTypes();
    Engine::TypeRegistry::Register<HapticButton, Ostrelle::Shaders::RandomPerObjectSetter, Gameplay::UnitJoinSfxCue>();
    // The text is the key for the method and is independent of the C++ name beside it.
    Gameplay::SceneEventCall::RegisterUnitMethod<Gameplay::UnitJoinSfxCue>("PlaySfxForUnit",
                                                                         &Gameplay::UnitJoinSfxCue::PlaySfxForUnit);
}

} // namespace Game::Haptics
