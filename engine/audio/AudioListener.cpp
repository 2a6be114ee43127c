/*
 * A listener adds no serialised fields, so its description stays empty.
 */
#include "engine/audio/AudioListener.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void AudioListener::Describe(TypeDescription<AudioListener>&) {}

} // namespace Engine
