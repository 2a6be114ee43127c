#pragma once

#include "engine/assets/Fwd.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>

namespace Engine {

// An exposed mixer parameter: its name, the group whose level (dB) it drives and the asset's own value.
// Fields "name", "group", "value".
struct AudioMixerParameter {
    std::string name;
    std::shared_ptr<AudioMixerGroup> group;
    float value = 0.0f;

    static void Describe(TypeDescription<AudioMixerParameter>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AudioMixerParameter, "Engine.AudioMixerParameter")
