/*
 * Binds the texture and its rectangle to asset fields, after those of Graphic.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void RawImage::Describe(TypeDescription<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture_).Field("uvRect", &RawImage::uvRect_);
}

} // namespace Engine::UI
