#pragma once

#include "engine/uidoc/BindingValue.h"
#include "engine/uidoc/VisualElement.h"

#include <functional>
#include <string>

namespace Kelmora::Dravik::Panels::General {

// A value label on a slider's handle: a new label carrying the slider handle label class, added inside
// the slider's handle, its text bound one way from the slider's value (refreshed when the value
// changes) through `format`.
class SliderValueLabel {
public:
    using Formatter = std::function<std::string(const Engine::UIElements::BindingValue&)>;
    static void Attach(Engine::UIElements::VisualElement& slider, Engine::UIElements::VisualElement& handle,
                       const std::string& handleLabelClass, Formatter format);
};

} // namespace Kelmora::Dravik::Panels::General
