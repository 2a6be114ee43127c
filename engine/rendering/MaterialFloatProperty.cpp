/*
 * Maps the asset keys "name" and "value" onto the two members of a float property.
 */
#include "engine/rendering/MaterialFloatProperty.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void MaterialFloatProperty::Describe(TypeDescription<MaterialFloatProperty>& type) {
    type.Field("name", &MaterialFloatProperty::name).Field("value", &MaterialFloatProperty::value);
}

} // namespace Engine
