#pragma once

#include "engine/assets/Fwd.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Components {

// Marks a collider's surface for footsteps (field "surfaceType", a text asset matched by name).
class FootstepsSurface : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<FootstepsSurface>& type);

    const std::shared_ptr<Engine::TextAsset>& SurfaceType() const { return surfaceType; }
    void SetSurfaceType(std::shared_ptr<Engine::TextAsset> value) { surfaceType = std::move(value); }

private:
    std::shared_ptr<Engine::TextAsset> surfaceType;
};

} // namespace Kelmora::AudioModule::Components

ENGINE_TYPE_NAME(Kelmora::AudioModule::Components::FootstepsSurface, "Kelmora.AudioModule.Components.FootstepsSurface")
