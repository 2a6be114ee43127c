/*
 * Maps the asset keys "name" and "value" onto the two members of a colour property.
 */
#include "engine/rendering/MaterialColorProperty.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void MaterialColorProperty::Describe(TypeDescription<MaterialColorProperty>& type) {
    type.Field("name", &MaterialColorProperty::name).Field("value", &MaterialColorProperty::value);
}

} // namespace Engine
