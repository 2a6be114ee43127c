#pragma once

#include "engine/uidoc/DataSource.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UIElements {

// A data source whose properties are a getter (and optionally a setter) each:
//
//   auto source = std::make_shared<PropertySource>(ChangeTracking::Notified);
//   source->Define("IsPopupEnabled", [] { return BindingValue(LogConsole::IsPopupEnabled()); },
//                  [](const BindingValue& v) { LogConsole::SetPopupEnabled(std::get<bool>(v)); });
//
// With ChangeTracking::Notified, bindings see a change only after NotifyPropertyChanged (a setter the
// binding calls notifies by itself); with ChangeTracking::None the properties are read on every update.
enum class ChangeTracking { Notified, None };

class PropertySource final : public DataSource {
public:
    using Getter = std::function<BindingValue()>;
    using Setter = std::function<void(const BindingValue&)>;

    explicit PropertySource(ChangeTracking tracking = ChangeTracking::Notified) : tracking_(tracking) {}

    // A property without a setter is read-only: writing it is refused.
    PropertySource& Define(std::string path, Getter getter, Setter setter = {});

    std::optional<BindingValue> GetProperty(std::string_view path) const override;
    bool SetProperty(std::string_view path, const BindingValue& value) override;
    bool TracksChanges() const override { return tracking_ == ChangeTracking::Notified; }

private:
    struct Property {
        std::string path;
        Getter get;
        Setter set;
    };
    const Property* Find(std::string_view path) const;

    ChangeTracking tracking_;
    std::vector<Property> properties_;
};

} // namespace Engine::UIElements
