#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/rendering/Renderer.h"

#include <vector>

namespace Ostrelle::Shaders {

// Gives an object's look one random value: at Start draws v in [0, 1] and sets "_RandomPerObject" to v
// on every own material copy of the listed renderers that has the property. Field "renderers".
class RandomPerObjectSetter : public Engine::MonoBehaviour {
public:
    static const int RandomPerObject;

    static void Describe(Engine::TypeDescription<RandomPerObjectSetter>& type);

    void SetRenderers(std::vector<Engine::Ref<Engine::Renderer>> value) { renderers = std::move(value); }

    void Start() override;

private:
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
};

} // namespace Ostrelle::Shaders

ENGINE_TYPE_NAME(Ostrelle::Shaders::RandomPerObjectSetter, "Ostrelle.Shaders.RandomPerObjectSetter")
