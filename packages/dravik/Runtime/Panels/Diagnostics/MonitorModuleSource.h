#pragma once

#include "engine/sdk/PerformanceModule.h"
#include "engine/uidoc/DataSource.h"

#include <functional>

namespace Kelmora::Dravik::Panels::Diagnostics {

// One module of the frame-rate and memory monitor as a data source: property "State" (the module
// state as its int), through the getter and setter given. A write through the source marks it changed.
class MonitorModuleSource final : public Engine::UIElements::DataSource {
public:
    using Getter = std::function<Engine::Sdk::ModuleState()>;
    using Setter = std::function<void(Engine::Sdk::ModuleState)>;

    MonitorModuleSource(Getter getter, Setter setter) : getter(std::move(getter)), setter(std::move(setter)) {}

    Engine::Sdk::ModuleState State() const { return getter(); }
    void SetState(Engine::Sdk::ModuleState state);

    std::optional<Engine::UIElements::BindingValue> GetProperty(std::string_view path) const override;
    bool SetProperty(std::string_view path, const Engine::UIElements::BindingValue& value) override;

private:
    Getter getter;
    Setter setter;
};

} // namespace Kelmora::Dravik::Panels::Diagnostics
