#pragma once

// Engine::Sprite: a 2-D picture asset shown by interface images. No pixels are kept; a sprite is an
// identity with a name. Asset form: {"type": "Engine.Sprite"}; its name is the file name.

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine {

class Sprite : public ScriptableObject {
public:
    Sprite() = default;
    explicit Sprite(std::string name) { SetName(std::move(name)); }

    static void Describe(TypeDescription<Sprite>& type);
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Sprite, "Engine.Sprite")
