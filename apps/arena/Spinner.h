#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

namespace Arena {

// Demo component: turns its object about the up axis.
class Spinner : public Engine::MonoBehaviour {
public:
    float degreesPerSecond = 90.0f;

    void Update() override;
    static void Describe(Engine::TypeDescription<Spinner>& type);
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::Spinner, "Arena.Spinner")
