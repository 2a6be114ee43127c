/*
 * Names the asset fields of one entry in the list that GameplaySettings::GetFeedback searches by
 * type.
 */
#include "Scripts/Gameplay/HapticsFeedback.h"

#include "engine/assets/TypeDescription.h"

namespace Game::Gameplay {

void HapticsFeedback::Describe(Engine::TypeDescription<HapticsFeedback>& type) {
    type.Field("type", &HapticsFeedback::type).Field("feedback", &HapticsFeedback::feedback);
}

} // namespace Game::Gameplay
