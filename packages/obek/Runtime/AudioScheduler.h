#pragma once

#include "packages/obek/Runtime/IAudioScheduler.h"
#include "packages/obek/Runtime/SfxSourcePool.h"
#include "packages/obek/Runtime/Spatial/SpatialAudio2D.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <map>
#include <memory>
#include <vector>

namespace Kelmora::AudioModule {

// Plays sound-effect cues on sources from the SfxSourcePool and returns each source when its clip has
// played (after the clip's length in scaled game time). Per cue it keeps its live playbacks, oldest
// first, for the concurrency limit; with round robin a full cue evicts its oldest playback instead of
// refusing. A spatial cue's source volume follows the listener every frame (SpatialAudio2D).
//
// A cue without clips is refused (an error naming it, Misfire) before anything is evicted or spawned.
// Cancelling a playback's handler ends that playback's bookkeeping: its record leaves the list (it no
// longer counts against the limit) and its source goes back to the pool. Disposal releases every
// playback and stops its source without returning it.
class AudioScheduler : public IAudioScheduler, public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<IAudioScheduler>;
    using Inject = Engine::DI::Inject<std::shared_ptr<SfxSourcePool>, std::shared_ptr<Spatial::SpatialAudio2D>>;

    static constexpr const char* playingSourcesName = "playingSources";

    struct PlaybackData {
        std::shared_ptr<Cue::SfxCue> cue;
        Engine::Ref<Engine::AudioSource> source;
        Engine::AudioSource* pooled = nullptr; // the pool's item, kept to return it
        std::shared_ptr<Engine::AudioClip> clip;
        std::shared_ptr<Engine::CancellationTokenSource> cancellationTokenSource;

        void ReleaseTokenSource();
    };

    AudioScheduler(std::shared_ptr<SfxSourcePool> sfxSourcePool, std::shared_ptr<Spatial::SpatialAudio2D> spatialAudio);
    ~AudioScheduler() override;

    Result TrySchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position, Engine::Vector3 forward,
                       Handler& playbackHandler) override;
    Result TrySchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position, Engine::Vector3 forward,
                       const Cue::SfxCue::PlaybackSettings& playbackOverride, Handler& playbackHandler) override;
    void ForceSchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position, Engine::Vector3 forward,
                       Handler& playbackHandler) override;
    void ForceSchedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position, Engine::Vector3 forward,
                       const Cue::SfxCue::PlaybackSettings& playbackOverride, Handler& playbackHandler) override;

    void Dispose() override;

    // The live playbacks of `cue`, oldest first (empty for a cue never played).
    std::vector<std::shared_ptr<PlaybackData>> PlayingOf(const Cue::SfxCue& cue) const;
    std::size_t FreeRecordCount() const;

    // What playbacks, their waits and their handlers share; they outlive the scheduler's disposal safely.
    struct Core;

private:
    Result Schedule(const std::shared_ptr<Cue::SfxCue>& cue, Engine::Vector3 position, Engine::Vector3 forward,
                    const Cue::SfxCue::PlaybackSettings& settings, bool forced, Handler& playbackHandler);

    std::shared_ptr<Core> core;
};

} // namespace Kelmora::AudioModule

ENGINE_TYPE_NAME(Kelmora::AudioModule::AudioScheduler, "Kelmora.AudioModule.AudioScheduler")
