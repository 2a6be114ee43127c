/*
 * Synchronizes one element property with one source property, at most one write each way per
 * update. Update compares the element's value with the one remembered from the last run to detect
 * an edit, writes that edit to the source, then refreshes the element from the source if due.
 * Failures in either step arrive as InvalidCastException and become a single warning.
 */
#include "engine/uidoc/DataBinding.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/uidoc/ConverterGroups.h"
#include "engine/uidoc/VisualElement.h"

namespace Engine::UIElements {

void DataBinding::Update(VisualElement& target, std::string_view property) {
    // The locked pointer keeps the source alive for the whole update, even if a callback drops the
    // last other reference.
    const std::shared_ptr<DataSource> source = dataSource.lock();
    if (!source)
        return;
    const std::optional<BindingValue> targetValue = target.GetProperty(property);
    if (!targetValue) {
        Report("the element has no such property", target, property);
        return;
    }
    try {
        bool changedByUser = false;
        // Before the first successful refresh there is nothing to compare with, so the source's
        // value wins over the element's initial one.
        if (bindingMode == BindingMode::TwoWay && synced_ && lastTarget_ && *targetValue != *lastTarget_) {
            WriteBack(*source, *targetValue);
            // Forces a refresh after a write, so the element shows what the source really holds if
            // it adjusted or refused the value.
            changedByUser = true;
        }
        const bool due = !synced_ || changedByUser || updateTrigger == BindingUpdateTrigger::EveryUpdate ||
                         !source->TracksChanges() || source->Version() != seenVersion_;
        if (due)
            Refresh(*source, target, property, *targetValue);
        reported_ = false;
    } catch (const InvalidCastException& failure) {
        Report(failure.Message(), target, property);
    }
}

void DataBinding::WriteBack(DataSource& source, const BindingValue& targetValue) {
    // Recorded before anything can throw, so a failed write is not tried again until the element's
    // value changes once more.
    lastTarget_ = targetValue;
    const std::optional<BindingValue> current = source.GetProperty(dataSourcePath);
    if (!current)
        throw InvalidCastException("the source has no property '" + dataSourcePath + "'");
    const BindingValue converted = uiToSource ? uiToSource(targetValue) : targetValue;
    source.SetProperty(dataSourcePath, ConverterGroups::Convert(converted, current->index()));
}

void DataBinding::Refresh(DataSource& source, VisualElement& target, std::string_view property, const BindingValue& targetValue) {
    const std::optional<BindingValue> sourceValue = source.GetProperty(dataSourcePath);
    if (!sourceValue)
        throw InvalidCastException("the source has no property '" + dataSourcePath + "'");
    // Read after any write-back, so the version bump caused by the binding's own write does not
    // trigger another refresh on the next update.
    seenVersion_ = source.Version();
    const BindingValue converted = sourceToUi ? sourceToUi(*sourceValue) : *sourceValue;
    const BindingValue value = ConverterGroups::Convert(converted, targetValue.index());
    if (value != targetValue)
        target.SetPropertyWithoutNotify(property, value);
    // Read back because the element may adjust what it is given. If it clamps 15 to 10,
    // remembering 15 would make the next update take 10 for a user edit and write it to the
    // source.
    lastTarget_ = target.GetProperty(property);
    synced_ = true;
}

void DataBinding::Report(const std::string& problem, const VisualElement& target, std::string_view property) {
    if (reported_)
        return;
    // Stays set until an update gets through without an exception, so a lasting problem is not
    // logged on every update.
    reported_ = true;
    Debug::LogWarning("Binding of '" + std::string(property) + "' on element '" + target.name() + "' to '" +
                      dataSourcePath + "' cannot run: " + problem);
}

} // namespace Engine::UIElements
