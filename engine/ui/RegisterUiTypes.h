#pragma once

namespace Engine::UI {

// Registers the interface types that asset files name (Canvas, CanvasGroup, Image, TextLabel, Button,
// Slider, RectTransform, GraphicRaycaster, EventSystem) and the rendering types they refer to
// (RegisterRenderingTypes) with the type registry. Call before such files load; calling twice is
// harmless.
void RegisterUiTypes();

} // namespace Engine::UI
