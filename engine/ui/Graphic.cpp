#include "engine/ui/Graphic.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void Graphic::Describe(TypeDescription<Graphic>& type) {
    type.Field("color", &Graphic::color_);
}

} // namespace Engine::UI
