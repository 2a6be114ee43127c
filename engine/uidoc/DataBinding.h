#pragma once

#include "engine/uidoc/BindingMode.h"
#include "engine/uidoc/BindingValue.h"
#include "engine/uidoc/DataSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::UIElements {

class VisualElement;

// One binding of an element property ("value", "text", "style.display", "enabledSelf") to a source
// property, set with VisualElement::SetBinding and run by the element's panel on every update:
//
//   DataBinding binding;
//   binding.dataSource = source;
//   binding.dataSourcePath = "TimeScale";
//   slider->SetBinding("value", binding);
//
// An update first, for a two-way binding whose element value changed since the last update, writes the
// element's value to the source; then, when the trigger says so (always the first time), reads the
// source and sets the element's property without its change event. Values of different kinds pass the
// binding's own converter (sourceToUi / uiToSource) and then the global converters (ConverterGroups).
// A binding that cannot run (no such property, no converter) logs one warning and stays idle until the
// cause goes away.
class DataBinding {
public:
    using Converter = std::function<BindingValue(const BindingValue&)>;

    // Not owned: whoever made the source keeps it (a controller, or the element it reads). A source that
    // is gone leaves the binding idle.
    std::weak_ptr<DataSource> dataSource;
    std::string dataSourcePath;
    BindingMode bindingMode = BindingMode::TwoWay;
    BindingUpdateTrigger updateTrigger = BindingUpdateTrigger::OnSourceChanged;
    Converter sourceToUi;
    Converter uiToSource;

    // Panel side.
    void Update(VisualElement& target, std::string_view property);

private:
    void WriteBack(DataSource& source, const BindingValue& targetValue);
    void Refresh(DataSource& source, VisualElement& target, std::string_view property, const BindingValue& targetValue);
    void Report(const std::string& problem, const VisualElement& target, std::string_view property);

    bool synced_ = false;
    std::uint64_t seenVersion_ = 0;
    std::optional<BindingValue> lastTarget_;
    bool reported_ = false;
};

} // namespace Engine::UIElements
