/*
 * Registers the two anti-aliasing settings under the keys that asset files use for them.
 */
#include "engine/camera/CameraRenderData.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void CameraRenderData::Describe(TypeDescription<CameraRenderData>& type) {
    type.Field("antialiasing", &CameraRenderData::antialiasing_)
        .Field("antialiasingQuality", &CameraRenderData::antialiasingQuality_);
}

} // namespace Engine
