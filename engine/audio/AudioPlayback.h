#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioSource;

// One playback started on a source (Play or PlayOneShot), as it was when it started: what a headless
// run can show of its sound. `time` is the clip position it started at.
struct AudioPlayback {
    std::shared_ptr<AudioClip> clip;
    Ref<AudioSource> source;
    float volume = 1.0f;
    float pitch = 1.0f;
    float time = 0.0f;
    bool oneShot = false;
};

// Every playback started during the engine run, oldest first; cleared when the run ends.
class AudioPlaybacks {
public:
    static const std::vector<AudioPlayback>& Started();
    static void Clear();

    // Source side.
    static void Record(AudioPlayback playback);
};

} // namespace Engine
