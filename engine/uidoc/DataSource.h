#pragma once

#include "engine/uidoc/BindingValue.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine::UIElements {

// Something data binding reads and writes by property path: an element's own properties ("value",
// "text", ...) or a small object a controller builds (PropertySource).
//
// A source that tracks changes bumps its version whenever one of its properties changes
// (NotifyPropertyChanged); bindings refreshed "on source changed" compare versions. A source that
// tracks nothing is read on every update.
class DataSource {
public:
    virtual ~DataSource() = default;

    // None when the source has no property of that path.
    virtual std::optional<BindingValue> GetProperty(std::string_view path) const = 0;
    // Writes the property as a user would (an element raises its change event). False when the source
    // has no such property or the value is of another kind.
    virtual bool SetProperty(std::string_view path, const BindingValue& value) = 0;

    virtual bool TracksChanges() const { return true; }
    std::uint64_t Version() const { return version_; }
    void NotifyPropertyChanged() { ++version_; }

private:
    std::uint64_t version_ = 0;
};

} // namespace Engine::UIElements
