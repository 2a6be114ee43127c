/*
 * Ties the modifier's three settings to their field names, so that the type description can reach
 * the private members.
 */
#include "engine/navigation/NavMeshModifier.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void NavMeshModifier::Describe(TypeDescription<NavMeshModifier>& type) {
    type.Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild_)
        .Field("overrideArea", &NavMeshModifier::overrideArea_)
        .Field("area", &NavMeshModifier::area_);
}

} // namespace Engine
