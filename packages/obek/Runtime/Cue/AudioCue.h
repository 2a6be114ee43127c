#pragma once

#include "engine/assets/Fwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelmora::AudioModule::Cue {

// A cue asset with its clips (field "audioClips"); its ID is the asset's name.
class AudioCue : public Engine::ScriptableObject {
public:
    static void Describe(Engine::TypeDescription<AudioCue>& type);

    const std::string& ID() const { return name(); }
    const std::vector<std::shared_ptr<Engine::AudioClip>>& AudioClips() const { return audioClips; }
    void SetAudioClips(std::vector<std::shared_ptr<Engine::AudioClip>> clips) { audioClips = std::move(clips); }
    // One clip drawn uniformly; none when the cue has no clips.
    std::shared_ptr<Engine::AudioClip> NextClip() const;

protected:
    AudioCue() = default;

private:
    std::vector<std::shared_ptr<Engine::AudioClip>> audioClips;
};

} // namespace Kelmora::AudioModule::Cue

ENGINE_TYPE_NAME(Kelmora::AudioModule::Cue::AudioCue, "Kelmora.AudioModule.Cue.AudioCue")
