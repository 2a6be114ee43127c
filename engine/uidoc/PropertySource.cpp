/*
 * Serves bound properties from a list of getter and setter functions. Reads and writes both look
 * the path up with Find, and a successful write bumps the version that bindings compare.
 */
#include "engine/uidoc/PropertySource.h"

namespace Engine::UIElements {

PropertySource& PropertySource::Define(std::string path, Getter getter, Setter setter) {
    // Definitions are appended and Find returns the first match, so the earliest definition of a
    // path is the one used.
    properties_.push_back(Property{std::move(path), std::move(getter), std::move(setter)});
    return *this;
}

const PropertySource::Property* PropertySource::Find(std::string_view path) const {
    for (const Property& property : properties_)
        if (property.path == path)
            return &property;
    return nullptr;
}

std::optional<BindingValue> PropertySource::GetProperty(std::string_view path) const {
    const Property* property = Find(path);
    if (property == nullptr || !property->get)
        return std::nullopt;
    return property->get();
}

bool PropertySource::SetProperty(std::string_view path, const BindingValue& value) {
    const Property* property = Find(path);
    if (property == nullptr || !property->set)
        return false;
    // The getter's current value fixes the accepted kind: an int offered to a bool property is
    // refused before the setter's std::get could throw. Without a getter there is no kind to
    // check.
    const std::optional<BindingValue> current = GetProperty(path);
    if (current && current->index() != value.index())
        return false;
    property->set(value);
    NotifyPropertyChanged();
    return true;
}

} // namespace Engine::UIElements
