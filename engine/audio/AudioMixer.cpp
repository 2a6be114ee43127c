/*
 * Works out the level of a mixer's groups from its exposed parameters, keeping values set at run
 * time apart from the loaded ones. OnValidate gives each listed group a raw pointer back to the
 * mixer, through which AudioMixerGroup::Gain asks for GroupLevelDb. Setting, reading and clearing
 * a value first look the name up among the exposed parameters, so an unknown name changes nothing.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void AudioMixerParameter::Describe(TypeDescription<AudioMixerParameter>& type) {
    type.Field("name", &AudioMixerParameter::name)
        .Field("group", &AudioMixerParameter::group)
        .Field("value", &AudioMixerParameter::value);
}

// Groups are shared and can outlive the mixer, so their raw pointers to it must be cleared here.
AudioMixer::~AudioMixer() {
    for (const auto& group : groups_)
        if (group)
            group->DetachFrom(this);
}

void AudioMixer::Describe(TypeDescription<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups_).Field("exposedParameters", &AudioMixer::exposedParameters_);
}

void AudioMixer::OnValidate() {
    for (const auto& group : groups_)
        if (group)
            group->AttachTo(this);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : groups_) {
        if (!group)
            continue;
        const std::string path = group->Path();
        // The size test must come first to keep the index in range: for "Master" against
        // "Master/SFX" it reads index 6, the '/'.
        const bool below = path.size() > subPath.size() && path.compare(0, subPath.size(), subPath) == 0 &&
                           path[subPath.size()] == '/';
        if (subPath.empty() || path == subPath || below)
            found.push_back(group);
    }
    return found;
}

const AudioMixerParameter* AudioMixer::Find(const std::string& name) const {
    for (const auto& parameter : exposedParameters_)
        if (parameter.name == name)
            return &parameter;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    if (Find(name) == nullptr)
        return false;
    overrides_[name] = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    const AudioMixerParameter* parameter = Find(name);
    if (parameter == nullptr)
        return false;
    auto it = overrides_.find(name);
    value = it != overrides_.end() ? it->second : parameter->value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    if (Find(name) == nullptr)
        return false;
    overrides_.erase(name);
    return true;
}

// The first listed parameter that drives the group decides, override included; later ones for the
// same group are ignored.
float AudioMixer::GroupLevelDb(const AudioMixerGroup& group) const {
    for (const auto& parameter : exposedParameters_) {
        if (parameter.group.get() != &group)
            continue;
        float value = 0.0f;
        GetFloat(parameter.name, value);
        return value;
    }
    return 0.0f;
}

} // namespace Engine
