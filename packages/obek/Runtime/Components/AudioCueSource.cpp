/*
 * Translates a container's playback state into one of four scheduler calls. The forcing flag picks
 * ForceSchedule or TrySchedule, and the override flag picks the overload that takes settings. Both
 * Handle overloads end in the same code, which uses the scheduler without a null test, so the
 * constructor needs a real one.
 */
#include "packages/obek/Runtime/Components/AudioCueSource.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Components {

// Runs as the member initializer of State, so a new State starts with this pitch and otherwise the
// defaults of PlaybackSettings.
Cue::SfxCue::PlaybackSettings AudioCueSource::State::DefaultOverride() {
    Cue::SfxCue::PlaybackSettings settings;
    settings.pitch = 0.0f;
    return settings;
}

void AudioCueSource::State::Describe(Engine::TypeDescription<State>& type) {
    type.Field("forcePlayback", &State::forcePlayback)
        .Field("shouldOverridePlaybackSettings", &State::shouldOverridePlaybackSettings)
        .Field("overridePlaybackSettings", &State::overridePlaybackSettings);
}

AudioCueSource::AudioCueSource(std::shared_ptr<IAudioScheduler> scheduler) : scheduler(std::move(scheduler)) {}

void AudioCueSource::Handle(const std::shared_ptr<Cue::SfxCue>& cue, const State& state,
                            const Engine::Transform& sourceTransform) {
    // For callers that do not need to control the sound later: the handler is a local and is gone
    // when this returns.
    IAudioScheduler::Handler dropped;
    Handle(cue, state, sourceTransform, dropped);
}

void AudioCueSource::Handle(const std::shared_ptr<Cue::SfxCue>& cue, const State& state,
                            const Engine::Transform& sourceTransform, IAudioScheduler::Handler& playbackHandler) {
    // Position and direction are read once, as values, so the scheduler receives where the
    // transform was at the call and not the transform itself.
    const Engine::Vector3 position = sourceTransform.position();
    const Engine::Vector3 forward = sourceTransform.forward();
    if (state.forcePlayback) {
        // With forcing on and overriding off, for example, the call goes to ForceSchedule without
        // settings, and whatever overridePlaybackSettings holds is ignored.
        if (state.shouldOverridePlaybackSettings)
            scheduler->ForceSchedule(cue, position, forward, state.overridePlaybackSettings, playbackHandler);
        else
            scheduler->ForceSchedule(cue, position, forward, playbackHandler);
        return;
    }
    if (state.shouldOverridePlaybackSettings)
        scheduler->TrySchedule(cue, position, forward, state.overridePlaybackSettings, playbackHandler);
    else
        scheduler->TrySchedule(cue, position, forward, playbackHandler);
}

} // namespace Kelmora::AudioModule::Components
