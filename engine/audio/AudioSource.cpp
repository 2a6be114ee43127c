/*
 * Keeps the playback state of a source: one main clip with a position, and a list of one-shot
 * voices that run beside it. Play and PlayOneShot record a snapshot and change the state; time
 * moves only in Advance, which the system added by the constructor reaches through FrameUpdate
 * once per frame loop pass.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/TypeDescription.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

AudioSource::AudioSource() {
    // The callback captures this, so the source must not change address while the system is
    // registered.
    updateSystem_ =
        PlayerLoop::AddSystem(PlayerLoopTiming::PostLateUpdate, PlayerLoopOrder, [this] { FrameUpdate(); });
}

AudioSource::~AudioSource() = default;

void AudioSource::Describe(TypeDescription<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("mute", &AudioSource::mute_)
        .Field("loop", &AudioSource::loop_)
        .Field("reverbZoneMix", &AudioSource::reverbZoneMix_)
        .Field("bypassEffects", &AudioSource::bypassEffects_)
        .Field("bypassReverbZones", &AudioSource::bypassReverbZones_)
        .Field("outputAudioMixerGroup", &AudioSource::outputGroup_);
}

// Changing the clip ends the main playback but leaves the one-shot voices running.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    playing_ = false;
    time_ = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the range is empty and the position becomes 0.
    const float end = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, end);
}

void AudioSource::Play() {
    if (!clip_)
        return;
    playing_ = true;
    AudioPlaybacks::Record({clip_, Ref<AudioSource>(this), volume_, pitch_, time_, false});
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0f;
    voices_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip)
        return;
    // The record must copy the clip before the next line moves it away. It stores the final
    // volume, 0.5 × 0.5 = 0.25 for instance, while the voice keeps just its scale.
    AudioPlaybacks::Record({clip, Ref<AudioSource>(this), volume_ * volumeScale, pitch_, 0.0f, true});
    voices_.push_back({std::move(clip), volumeScale, 0.0f});
}

float AudioSource::EffectiveGain() const {
    if (mute_)
        return 0.0f;
    const float groupGain = outputGroup_ ? outputGroup_->Gain() : 1.0f;
    return volume_ * groupGain;
}

void AudioSource::Advance(float unscaledDelta) {
    // A negative pitch counts as 0: playback holds its position instead of running backwards.
    const float step = unscaledDelta * std::max(pitch_, 0.0f);
    if (playing_ && clip_) {
        time_ += step;
        const float length = clip_->length();
        if (time_ >= length) {
            // A looping clip of length 0 must take the other branch, since subtracting 0 would
            // never end the loop below. With length 2, a time of 5 wraps to 1, so a long frame may
            // skip whole rounds.
            if (loop_ && length > 0.0f) {
                while (time_ >= length)
                    time_ -= length;
            } else {
                playing_ = false;
                time_ = 0.0f;
            }
        }
    }
    for (Voice& voice : voices_)
        voice.time += step;
    // PlayOneShot refuses a null clip, so the length can be read here without a check.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& voice) { return voice.time >= voice.clip->length(); }),
                  voices_.end());
}

void AudioSource::FrameUpdate() {
    if (isActiveAndEnabled())
        Advance(Time::unscaledDeltaTime());
}

} // namespace Engine
