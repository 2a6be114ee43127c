/*
 * Registers the rendering types first, then the interface components, with the type registry.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/rendering/RegisterRenderingTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {

// A component missing from both lists below is not registered here, so a new one needs its include
// and an entry in either list.
void RegisterUiTypes() {
    RegisterRenderingTypes();
    TypeRegistry::Register<Canvas, CanvasGroup, Image, TextLabel, Button, Slider, RectTransform, GraphicRaycaster,
                           EventSystem>();
    TypeRegistry::Register<Toggle, RawImage>();
}

} // namespace Engine::UI
