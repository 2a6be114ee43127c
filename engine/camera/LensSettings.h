#pragma once

// The lens a virtual camera gives the engine camera while it is live. In asset files:
// {"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000}.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

namespace Engine {

struct LensSettings {
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    bool operator==(const LensSettings&) const = default;
    static void Describe(TypeDescription<LensSettings>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::LensSettings, "Engine.LensSettings")
