/*
 * Makes both UI document types known to the type registry through one Register call.
 */
#include "engine/uidoc/RegisterUiDocTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/uidoc/UIDocument.h"
#include "engine/uidoc/VisualTreeAsset.h"

namespace Engine::UIElements {

void RegisterUiDocTypes() {
    TypeRegistry::Register<UIDocument, VisualTreeAsset>();
}

} // namespace Engine::UIElements
