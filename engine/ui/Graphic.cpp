#include "engine/ui/Graphic.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void Graphic::Describe(TypeDescription<Graphic>& type) {
    type.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

} // namespace Engine::UI
