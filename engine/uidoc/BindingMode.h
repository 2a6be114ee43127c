#pragma once

namespace Engine::UIElements {

// TwoWay: source to element and element changes back to the source; ToTarget: source to element only.
enum class BindingMode { TwoWay, ToTarget };

// OnSourceChanged: the element is refreshed when the source reports a change (a source that tracks no
// changes counts as changed on every update); EveryUpdate: on every panel update.
enum class BindingUpdateTrigger { OnSourceChanged, EveryUpdate };

} // namespace Engine::UIElements
