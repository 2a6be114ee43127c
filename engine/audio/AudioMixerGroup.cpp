/*
 * Walks up a group's parent chain to build its path and its gain, the latter with levels from the
 * attached mixer.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/assets/TypeDescription.h"
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace Engine {

void AudioMixerGroup::Describe(TypeDescription<AudioMixerGroup>& type) {
    type.Field("groupName", &AudioMixerGroup::groupName_).Field("parent", &AudioMixerGroup::parent_);
}

std::string AudioMixerGroup::Path() const {
    // A parent chain that loops would never end; a mixer is a shallow tree, so cap the walk.
    std::string path = groupName_;
    const AudioMixerGroup* above = parent_.get();
    for (int depth = 0; above != nullptr && depth < 64; ++depth, above = above->parent_.get())
        path = above->groupName_ + "/" + path;
    return path;
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    const AudioMixerGroup* group = this;
    for (int depth = 0; group != nullptr && depth < 64; ++depth, group = group->parent_.get()) {
        // Levels of the groups above also come from this group's own mixer: -20 dB here and -20 dB
        // on the parent give 0.1 × 0.1 = 0.01. Without a mixer the gain stays 1.
        if (mixer_ != nullptr)
            gain *= std::pow(10.0f, mixer_->GroupLevelDb(*group) / 20.0f);
    }
    return gain;
}

// A group since attached to another mixer keeps that link.
void AudioMixerGroup::DetachFrom(const AudioMixer* mixer) {
    if (mixer_ == mixer)
        mixer_ = nullptr;
}

} // namespace Engine
