/*
 * Puts the audio types in the registry in the listed order, with AudioMixerGroup and
 * AudioMixerParameter ahead of the AudioMixer whose fields use them.
 */
#include "engine/audio/RegisterAudioTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioClip, AudioMixerGroup, AudioMixerParameter, AudioMixer, AudioSource,
                           AudioListener>();
}

} // namespace Engine
