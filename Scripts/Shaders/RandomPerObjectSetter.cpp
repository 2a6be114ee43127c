/*
 * Spreads a single random number over the materials of the listed renderers, so that all parts of
 * one object agree.
 */
#include "Scripts/Shaders/RandomPerObjectSetter.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Random.h"
#include "engine/rendering/Shader.h"

namespace Ostrelle::Shaders {

const int RandomPerObjectSetter::RandomPerObject = Engine::Shader::PropertyToID("_RandomPerObject");

void RandomPerObjectSetter::Describe(Engine::TypeDescription<RandomPerObjectSetter>& type) {
    type.Field("renderers", &RandomPerObjectSetter::renderers);
}

void RandomPerObjectSetter::Start() {
    // Drawn once, outside the loops; drawing per material would give the parts different values.
    const float value = Engine::Random::value();
    for (const Engine::Ref<Engine::Renderer>& listed : renderers) {
        Engine::Renderer* renderer = listed.Get();
        // Empty references are skipped, as are null materials and those without the property.
        if (renderer == nullptr)
            continue;
        for (const std::shared_ptr<Engine::Material>& material : renderer->materials())
            if (material && material->HasProperty(RandomPerObject))
                material->SetFloat(RandomPerObject, value);
    }
}

} // namespace Ostrelle::Shaders
