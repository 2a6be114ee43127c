/*
 * Ties the top-level input settings to their keys in asset files.
 */
#include "packages/inputsystem/Runtime/Scripts/Settings/KelmoraInputSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::InputSystem::Settings {

// The last three entries are nested values whose own Describe methods define the inner keys, so a
// new raycast, touch or camera field is added there, not here.
void KelmoraInputSettings::Describe(Engine::TypeDescription<KelmoraInputSettings>& type) {
    type.Field("activateOnLoad", &KelmoraInputSettings::activateOnLoad)
        .Field("raycastSettings", &KelmoraInputSettings::raycastSettings)
        .Field("touchInputSettings", &KelmoraInputSettings::touchInputSettings)
        .Field("cameraInputSettings", &KelmoraInputSettings::cameraInputSettings);
}

} // namespace Kelmora::InputSystem::Settings
