/*
 * Builds a label inside a slider's handle and lets a one-way binding keep its text in step with
 * the slider's value.
 */
#include "packages/dravik/Runtime/Panels/General/SliderValueLabel.h"

#include "engine/uidoc/Label.h"

namespace Kelmora::Dravik::Panels::General {

void SliderValueLabel::Attach(Engine::UIElements::VisualElement& slider, Engine::UIElements::VisualElement& handle,
                              const std::string& handleLabelClass, Formatter format) {
    using namespace Engine::UIElements;
    auto label = std::make_shared<Label>();
    label->AddToClassList(handleLabelClass);
    DataBinding binding;
    // The slider has to be owned by a shared pointer already, since shared_from_this needs an
    // existing owner.
    binding.dataSource = slider.shared_from_this();
    binding.dataSourcePath = "value";
    binding.bindingMode = BindingMode::ToTarget;
    binding.updateTrigger = BindingUpdateTrigger::OnSourceChanged;
    // The formatter moves into the closure because it is called after Attach has returned.
    binding.sourceToUi = [format = std::move(format)](const BindingValue& value) { return BindingValue(format(value)); };
    label->SetBinding("text", std::move(binding));
    handle.Add(std::move(label));
}

} // namespace Kelmora::Dravik::Panels::General
