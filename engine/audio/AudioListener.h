#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"

namespace Engine {

// Where sound is heard from. The headless engine keeps no 3D sound, so the listener is only a
// position: the audio code reads its transform.
class AudioListener final : public Behaviour {
public:
    static void Describe(TypeDescription<AudioListener>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AudioListener, "Engine.AudioListener")
