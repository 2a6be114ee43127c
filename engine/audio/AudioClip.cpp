/*
 * Ties a clip's length and sound file name to their serialised fields.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void AudioClip::Describe(TypeDescription<AudioClip>& type) {
    type.Field("length", &AudioClip::length_).Field("file", &AudioClip::file_);
}

} // namespace Engine
