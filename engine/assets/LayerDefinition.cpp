/*
 * Ties the two JSON keys of a layer entry to the members holding them.
 */
#include "engine/assets/LayerDefinition.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void LayerDefinition::Describe(TypeDescription<LayerDefinition>& type) {
    type.Field("index", &LayerDefinition::index).Field("name", &LayerDefinition::name);
}

} // namespace Engine
