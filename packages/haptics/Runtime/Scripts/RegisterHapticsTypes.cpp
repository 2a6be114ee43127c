/*
 * Registers the UI types, then this package's own types, then the methods that button events in
 * asset files can call by name.
 */
#include "packages/haptics/Runtime/Scripts/RegisterHapticsTypes.h"

#include "packages/haptics/Runtime/Scripts/EventSystemDuplicateDestroyer.h"
#include "packages/haptics/Runtime/Scripts/HapticCue.h"
#include "packages/haptics/Runtime/Scripts/HapticDebugWindow.h"
#include "packages/haptics/Runtime/Scripts/HapticPattern.h"
#include "packages/haptics/Runtime/Scripts/TextSlider.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/PersistentMethods.h"
#include "engine/ui/RegisterUiTypes.h"

namespace Kelmora::Haptics {

void RegisterHapticsTypes() {
    Engine::UI::RegisterUiTypes();
    Engine::TypeRegistry::Register<HapticCue, HapticDebugWindow, HapticPattern, TextSlider,
                                   EventSystemDuplicateDestroyer>();
    // The string is the lookup key, separate from the C++ name: renaming the method leaves files
    // working only while this text stays the same.
    Engine::UI::PersistentMethods::Register<HapticPattern>("PlayHaptic", &HapticPattern::PlayHaptic);
    Engine::UI::PersistentMethods::Register<HapticDebugWindow>("Close", &HapticDebugWindow::Close);
}

} // namespace Kelmora::Haptics
