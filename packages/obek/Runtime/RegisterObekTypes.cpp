/*
 * Makes the audio module's types known to the engine's type registry and exposes two component
 * methods to events by name. The engine's audio, animation and physics types are registered first,
 * then the module's own in three groups, and the callable methods last. A new component of this
 * module needs an entry here alongside the others, and one that events should call by name also
 * needs a persistent method entry.
 */
#include "packages/obek/Runtime/RegisterObekTypes.h"

#include "packages/obek/Runtime/Ambience/AmbienceZone.h"
#include "packages/obek/Runtime/Ambience/CrossfadeTransition.h"
#include "packages/obek/Runtime/AudioModuleInstaller.h"
#include "packages/obek/Runtime/Components/AnimationCue.h"
#include "packages/obek/Runtime/Components/AnimatorCategoryBroadcaster.h"
#include "packages/obek/Runtime/Components/AnimatorCategoryCue.h"
#include "packages/obek/Runtime/Components/AnimatorCue.h"
#include "packages/obek/Runtime/Components/AnimatorEventCue.h"
#include "packages/obek/Runtime/Components/AudioListenerAnchor.h"
#include "packages/obek/Runtime/Components/EventCue.h"
#include "packages/obek/Runtime/Components/FootstepsCue.h"
#include "packages/obek/Runtime/Components/FootstepsSurface.h"
#include "packages/obek/Runtime/Components/GameObjectCue.h"
#include "packages/obek/Runtime/Components/SfxCategoryCue.h"
#include "packages/obek/Runtime/Cue/AmbienceCue.h"
#include "packages/obek/Runtime/Cue/MusicCue.h"
#include "packages/obek/Runtime/Cue/SfxCue.h"
#include "packages/obek/Runtime/Music/MusicCategoryCue.h"
#include "packages/obek/Runtime/Music/MusicZone.h"
#include "packages/obek/Runtime/Music/MusicZoneSwitcher.h"
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/ui/PersistentMethods.h"

namespace Kelmora::AudioModule {

void RegisterObekTypes() {
    // The module's components build on these engine types; MusicZone, for example, receives a
    // physics Collider in its trigger callbacks.
    Engine::RegisterAudioTypes();
    Engine::RegisterAnimationTypes();
    Engine::RegisterPhysicsTypes();
    // Nested types are listed ahead of the type that encloses them, as with
    // SfxCue::PlaybackSettings before SfxCue and SfxCategoryCue::Category before SfxCategoryCue.
    Engine::TypeRegistry::Register<Engine::TextAsset, Ambience::CrossfadeTransition, Settings::AudioMixerReference,
                                   AudioModuleSettings, Spatial::SpatialSettings, Cue::SfxCue::PlaybackSettings,
                                   Cue::SfxCue, Components::AudioCueSource::State, Components::EventCue,
                                   Components::AnimationCue, Components::GameObjectCue,
                                   Components::SfxCategoryCue::Category, Components::SfxCategoryCue,
                                   AudioModuleInstaller>();
    // SurfaceModifier precedes FootstepsCue in the same way.
    Engine::TypeRegistry::Register<Components::AnimatorCue, Components::AnimatorEventCue,
                                   Components::AnimatorCategoryCue, Components::AnimatorCategoryBroadcaster,
                                   Components::AudioListenerAnchor, Components::FootstepsSurface,
                                   Components::FootstepsCue::SurfaceModifier, Components::FootstepsCue>();
    // Two different PlaybackSettings appear here: the one nested in MusicCue and the one directly
    // in the Cue namespace. They are separate types, and each needs its own entry.
    Engine::TypeRegistry::Register<Cue::MusicCue::PlaybackSettings, Cue::MusicCue, Cue::PlaybackSettings,
                                   Cue::AmbienceCue, Music::MusicZone, Music::MusicCategoryCue,
                                   Music::MusicZoneSwitcher, Ambience::AmbienceZone>();
    // The entry points that buttons and other events in files may call.
    Engine::UI::PersistentMethods::Register<Components::EventCue>("Play_SFX", &Components::EventCue::Play_SFX);
    // The string is the name that events use, and it is independent of the C++ identifier:
    // renaming the method leaves existing events working as long as the string stays the same.
    Engine::UI::PersistentMethods::Register<Components::FootstepsCue>("Play_Footsteps",
                                                                      &Components::FootstepsCue::Play_Footsteps);
}

} // namespace Kelmora::AudioModule
