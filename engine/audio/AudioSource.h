#pragma once

// Engine::AudioSource: plays clips, headless. Its state is what a front end would sound and what tests
// read: the main playback (clip, `time`, loop) and the one-shot voices, each advancing at the frame
// loop's PostLateUpdate by the unscaled delta time × pitch, so sound goes on while the time scale is 0.
// A clip that does not loop stops at its end; a voice ends at its clip's end. Nothing advances while
// the source is disabled or its object inactive. There is no 3D sound: spatial code attenuates by
// setting the volume.
//
// Every Play and PlayOneShot is recorded in AudioPlaybacks. The gain a front end would apply is
// readable: EffectiveGain() = 0 when muted, else volume × the output group's gain up its chain (1 with
// no group: no mixer).
//
// Asset fields: "clip", "volume", "pitch", "mute", "loop", "reverbZoneMix", "bypassEffects",
// "bypassReverbZones", "outputAudioMixerGroup".

#include "engine/assets/Fwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioSource final : public Behaviour {
public:
    // Position among the PostLateUpdate systems (after the animators).
    static constexpr int PlayerLoopOrder = 110;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
    };

    AudioSource();
    ~AudioSource() override;

    static void Describe(TypeDescription<AudioSource>& type);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float reverbZoneMix() const { return reverbZoneMix_; }
    void SetReverbZoneMix(float mix) { reverbZoneMix_ = mix; }
    bool bypassEffects() const { return bypassEffects_; }
    void SetBypassEffects(bool bypass) { bypassEffects_ = bypass; }
    bool bypassReverbZones() const { return bypassReverbZones_; }
    void SetBypassReverbZones(bool bypass) { bypassReverbZones_ = bypass; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return outputGroup_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup_ = std::move(group); }

    // The main playback's position in seconds.
    float time() const { return time_; }
    void SetTime(float seconds);
    // The main playback or any voice is sounding.
    bool isPlaying() const { return playing_ || !voices_.empty(); }
    const std::vector<Voice>& voices() const { return voices_; }

    // Plays the clip from `time` (a source without a clip plays nothing).
    void Play();
    // Stops the main playback (back to 0 s) and every voice.
    void Stop();
    // Adds a voice of `clip` at `volumeScale` × the source volume; none without a clip.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    float EffectiveGain() const;

    // One step of `unscaledDelta` seconds; the frame loop calls it, tests may too.
    void Advance(float unscaledDelta);

private:
    void FrameUpdate();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    float reverbZoneMix_ = 1.0f;
    bool bypassEffects_ = false;
    bool bypassReverbZones_ = false;
    std::shared_ptr<AudioMixerGroup> outputGroup_;

    float time_ = 0.0f;
    bool playing_ = false;
    std::vector<Voice> voices_;
    PlayerLoopSystemHandle updateSystem_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AudioSource, "Engine.AudioSource")
