#pragma once

// Engine::UI::Graphic: the base of visible interface elements (images, labels): a colour and the enabled
// flag. `raycastTarget` (default true) says whether the graphic raycaster can hit it. In asset files:
// "color", "raycastTarget".

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math/Color.h"
#include "engine/core/TypeName.h"

namespace Engine::UI {

class Graphic : public Behaviour {
public:
    static void Describe(TypeDescription<Graphic>& type);

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

protected:
    Graphic() = default;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Graphic, "Engine.UI.Graphic")
