#pragma once

#include "packages/obek/Runtime/Cue/PlaybackSettings.h"

#include "engine/assets/Fwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Cue {

// An ambience cue (create menu "Kelmora/OBEK/AmbienceCue", names start "CUE_AMBIENCE_"): one clip and how
// it plays. Fields "clip" and "playbackSettings".
class AmbienceCue : public Engine::ScriptableObject {
public:
    static void Describe(Engine::TypeDescription<AmbienceCue>& type);
    void OnValidate() override;

    const std::shared_ptr<Engine::AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<Engine::AudioClip> value) { clip = std::move(value); }
    const PlaybackSettings& GetPlaybackSettings() const { return playbackSettings; }
    PlaybackSettings& MutablePlaybackSettings() { return playbackSettings; }

private:
    std::shared_ptr<Engine::AudioClip> clip;
    PlaybackSettings playbackSettings;
};

} // namespace Kelmora::AudioModule::Cue

ENGINE_TYPE_NAME(Kelmora::AudioModule::Cue::AmbienceCue, "Kelmora.AudioModule.Cue.AmbienceCue")
