/*
 * Describes a sprite without any fields, since it holds no data.
 */
#include "engine/rendering/Sprite.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void Sprite::Describe(TypeDescription<Sprite>&) {}

} // namespace Engine
