#pragma once

#include "packages/obek/Runtime/Cue/SfxCue.h"

#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule {

// Plays sound-effect cues as one-shots on pooled sources. The TrySchedule forms respect the cue's
// concurrency limit; the ForceSchedule forms skip that test. The override forms use `playbackOverride` in
// place of the cue's own playback settings. `playbackHandler` is set on success and null otherwise.
class IAudioScheduler {
public:
    enum class Result { Limit = -1, Success = 0, Misfire = 1 };

    class IPlaybackHandler {
    public:
        virtual ~IPlaybackHandler() = default;
        virtual void Cancel() = 0;
    };
    using Handler = std::shared_ptr<IPlaybackHandler>;

    virtual ~IAudioScheduler() = default;

    virtual Result TrySchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                               Engine::Vector3 forward, Handler& playbackHandler) = 0;
    virtual Result TrySchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                               Engine::Vector3 forward, const Cue::SfxCue::PlaybackSettings& playbackOverride,
                               Handler& playbackHandler) = 0;
    virtual void ForceSchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                               Engine::Vector3 forward, Handler& playbackHandler) = 0;
    virtual void ForceSchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position,
                               Engine::Vector3 forward, const Cue::SfxCue::PlaybackSettings& playbackOverride,
                               Handler& playbackHandler) = 0;
};

} // namespace Kelmora::AudioModule

ENGINE_TYPE_NAME(Kelmora::AudioModule::IAudioScheduler, "Kelmora.AudioModule.IAudioScheduler")
