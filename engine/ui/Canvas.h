#pragma once

// Engine::UI::Canvas: the root of an interface tree. Nothing draws; the canvas marks where interface
// objects live so that code can find the root canvas (GetComponentInParent<Canvas>()) and switch a whole
// interface off with `enabled`.

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"

namespace Engine::UI {

class Canvas final : public Behaviour {
public:
    Canvas() = default;

    static void Describe(TypeDescription<Canvas>& type);

    // True when no canvas is above this one.
    bool isRootCanvas() const;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Canvas, "Engine.UI.Canvas")
