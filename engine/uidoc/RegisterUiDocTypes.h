#pragma once

namespace Engine::UIElements {

// Registers UIDocument and VisualTreeAsset with the type registry.
void RegisterUiDocTypes();

} // namespace Engine::UIElements
