/*
 * Describes a mesh without any fields, since it holds no data.
 */
#include "engine/rendering/Mesh.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void Mesh::Describe(TypeDescription<Mesh>&) {}

} // namespace Engine
