/*
 * Exposes the component's private surface asset to the engine's type description under the name
 * "surfaceType".
 */
#include "packages/obek/Runtime/Components/FootstepsSurface.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Components {

void FootstepsSurface::Describe(Engine::TypeDescription<FootstepsSurface>& type) {
    type.Field("surfaceType", &FootstepsSurface::surfaceType);
}

} // namespace Kelmora::AudioModule::Components
