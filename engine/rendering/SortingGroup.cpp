/*
 * Maps the asset key "sortingOrder" onto the group's order, its only own field.
 */
#include "engine/rendering/SortingGroup.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void SortingGroup::Describe(TypeDescription<SortingGroup>& type) {
    type.Field("sortingOrder", &SortingGroup::sortingOrder_);
}

} // namespace Engine
