#pragma once

// Engine::Mesh: a mesh asset. No geometry is kept (nothing draws); a mesh is an identity with a name that
// renderers hold and tests compare. Asset form: {"type": "Engine.Mesh"}; its name is the file name.

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

class Mesh : public ScriptableObject {
public:
    Mesh() = default;
    explicit Mesh(std::string name) { SetName(std::move(name)); }

    static void Describe(TypeDescription<Mesh>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Mesh, "Engine.Mesh")
