#pragma once

#include "engine/assets/Fwd.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerParameter.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A mixer asset: its groups in file order (field "groups", group assets by path) and its exposed
// parameters (field "exposedParameters"), each driving one group's level in dB. No snapshots.
//
//   mixer->SetFloat("MusicVolume", -80.0f);   // false for a name the mixer does not expose
//   mixer->ClearFloat("MusicVolume");         // back to the asset's own value
class AudioMixer : public ScriptableObject {
public:
    ~AudioMixer() override;

    static void Describe(TypeDescription<AudioMixer>& type);
    void OnValidate() override;

    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // The groups, in file order, whose path is `subPath` or lies below it ("Master" matches "Master"
    // and "Master/SFX"; "Master/SFX" matches neither "Master" nor "Master/SFXBus"). Empty matches all.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    bool ClearFloat(const std::string& name);

    // The level of `group` in dB: the current value of the parameter driving it, 0 when none does.
    float GroupLevelDb(const AudioMixerGroup& group) const;

private:
    const AudioMixerParameter* Find(const std::string& name) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<AudioMixerParameter> exposedParameters_;
    std::map<std::string, float, std::less<>> overrides_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AudioMixer, "Engine.AudioMixer")
