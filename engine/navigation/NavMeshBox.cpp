/*
 * Binds a box's centre and size to their asset file field names.
 */
#include "engine/navigation/NavMeshBox.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void NavMeshBox::Describe(TypeDescription<NavMeshBox>& type) {
    type.Field("center", &NavMeshBox::center).Field("size", &NavMeshBox::size);
}

} // namespace Engine
