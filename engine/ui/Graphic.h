#pragma once

// Engine::UI::Graphic: the base of visible interface elements (images, labels): a colour and the enabled
// flag. In asset files: "color".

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

protected:
    Graphic() = default;

private:
    Color color_ = Color::White();
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Graphic, "Engine.UI.Graphic")
