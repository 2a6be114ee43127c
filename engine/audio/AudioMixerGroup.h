#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>

namespace Engine {

class AudioMixer;

// One group of a mixer, an asset of its own so that other assets (cues, settings) can reference it by
// path. Fields "groupName" and "parent" (the group above it; none for the mixer's root). Its path is the
// names from the root down, joined by "/" ("Master/SFX"). The mixer that lists it owns its level.
class AudioMixerGroup : public ScriptableObject {
public:
    static void Describe(TypeDescription<AudioMixerGroup>& type);

    const std::string& groupName() const { return groupName_; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
    std::string Path() const;

    // The mixer that lists this group; null before a mixer naming it was loaded.
    const AudioMixer* audioMixer() const { return mixer_; }
    // The product of 10^(dB/20) of this group and every group above it.
    float Gain() const;

    // Mixer side.
    void AttachTo(const AudioMixer* mixer) { mixer_ = mixer; }
    void DetachFrom(const AudioMixer* mixer);

private:
    std::string groupName_;
    std::shared_ptr<AudioMixerGroup> parent_;
    const AudioMixer* mixer_ = nullptr;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AudioMixerGroup, "Engine.AudioMixerGroup")
