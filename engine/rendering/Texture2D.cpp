/*
 * Maps the asset keys for size and wrap mode onto the texture's private members.
 */
#include "engine/rendering/Texture2D.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void Texture2D::Describe(TypeDescription<Texture2D>& type) {
    type.Field("width", &Texture2D::width_).Field("height", &Texture2D::height_).Field("wrapMode", &Texture2D::wrapMode_);
}

} // namespace Engine
