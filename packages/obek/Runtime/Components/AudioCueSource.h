#pragma once

#include "packages/obek/Runtime/Cue/SfxCue.h"
#include "packages/obek/Runtime/IAudioScheduler.h"

#include "engine/assets/Fwd.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// The one way scene components reach the scheduler: plays a cue from a transform's position and
// forward axis by the container's playback state (force or not, override or not). Every injection gets
// a new instance.
class AudioCueSource {
public:
    // A container's playback state. Fields "forcePlayback", "shouldOverridePlaybackSettings",
    // "overridePlaybackSettings" (whose pitch defaults to 0, where a cue's is 1).
    struct State {
        bool forcePlayback = false;
        bool shouldOverridePlaybackSettings = false;
        Cue::SfxCue::PlaybackSettings overridePlaybackSettings = DefaultOverride();

        static Cue::SfxCue::PlaybackSettings DefaultOverride();
        static void Describe(Engine::TypeDescription<State>& type);
    };

    using Inject = Engine::DI::Inject<std::shared_ptr<IAudioScheduler>>;

    explicit AudioCueSource(std::shared_ptr<IAudioScheduler> scheduler);

    void Handle(const std::shared_ptr<Cue::SfxCue>& cue, const State& state, const Engine::Transform& sourceTransform);
    void Handle(const std::shared_ptr<Cue::SfxCue>& cue, const State& state, const Engine::Transform& sourceTransform,
                IAudioScheduler::Handler& playbackHandler);

    const std::shared_ptr<IAudioScheduler>& Scheduler() const { return scheduler; }

private:
    std::shared_ptr<IAudioScheduler> scheduler;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::AudioCueSource, "Kelmora.AudioModule.Components.AudioCueSource")
ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::AudioCueSource::State,
                 "Kelmora.AudioModule.Components.AudioCueSource.State")
