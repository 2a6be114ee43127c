#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

// A sound asset. Fields "length" (seconds, what playback and waits go by) and "file" (a sound file
// beside the asset for a front end that makes sound; the headless engine never reads it).
class AudioClip : public ScriptableObject {
public:
    static void Describe(TypeDescription<AudioClip>& type);

    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }
    const std::string& file() const { return file_; }

private:
    float length_ = 0.0f;
    std::string file_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AudioClip, "Engine.AudioClip")
