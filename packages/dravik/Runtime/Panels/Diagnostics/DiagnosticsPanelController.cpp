/*
 * Connects the panel's elements to two kinds of data source, one for the log console popup and one
 * per monitor module. Enable makes the bindings, after which values travel through the sources
 * without further work here. The popup button is split: its text is bound one way, and its click
 * writes to the source. The toggles need no click handler, as their bindings convert in both
 * directions.
 */
#include "packages/dravik/Runtime/Panels/Diagnostics/DiagnosticsPanelController.h"

#include "engine/sdk/PerformanceMonitor.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/Toggle.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

namespace Kelmora::Dravik::Panels::Diagnostics {

using namespace Engine::UIElements;
using Engine::Sdk::ModuleState;
using Engine::Sdk::PerformanceModule;
using Engine::Sdk::PerformanceMonitor;

DiagnosticsPanelController::DiagnosticsPanelController(std::shared_ptr<VisualElement> view) : view(std::move(view)) {}

void DiagnosticsPanelController::Enable() {
    BindLogConsole();
    BindMonitorModules();
}

void DiagnosticsPanelController::BindLogConsole() {
    auto& button = ElementLookup::Require<Button>(*view, "show-ingame-console");
    DataBinding binding;
    binding.dataSource = logConsole;
    binding.dataSourcePath = "IsPopupEnabled";
    binding.bindingMode = BindingMode::ToTarget;
    binding.sourceToUi = [](const BindingValue& enabled) {
        return BindingValue(std::string(std::get<bool>(enabled) ? HideText : ShowText));
    };
    button.SetBinding("text", std::move(binding));
    // The handler reads the switch at click time, so it inverts the current state even if
    // something else changed it. It holds the source itself, not the panel.
    popupButton = button.clicked().Subscribe(
        [source = logConsole] { source->SetIsPopupEnabled(!DebugConsoleSource::IsPopupEnabled()); });
}

void DiagnosticsPanelController::BindMonitorModules() {
    // Starts from an empty list so that a repeated Enable does not pile up sources.
    modules.clear();
    BindModule("fps-module", PerformanceModule::FrameRate);
    BindModule("ram-module", PerformanceModule::Memory);
    BindModule("info-module", PerformanceModule::AdvancedInfo);
}

void DiagnosticsPanelController::BindModule(const char* toggle, PerformanceModule module) {
    // Both lambdas copy the module, since they run long after this call's parameter is gone.
    auto source = std::make_shared<MonitorModuleSource>(
        [module] { return PerformanceMonitor::State(module); },
        [module](ModuleState state) { PerformanceMonitor::SetState(module, state); });
    modules.push_back(source);
    DataBinding binding;
    binding.dataSource = source;
    binding.dataSourcePath = "State";
    // The two conversions are not exact inverses: a state that is neither Off nor Full reads as
    // on, yet comes back as Full once the toggle is switched off and on.
    binding.sourceToUi = [](const BindingValue& state) {
        return BindingValue(std::get<int>(state) != static_cast<int>(ModuleState::Off));
    };
    binding.uiToSource = [](const BindingValue& on) {
        return BindingValue(static_cast<int>(std::get<bool>(on) ? ModuleState::Full : ModuleState::Off));
    };
    ElementLookup::Require<Toggle>(*view, toggle).SetBinding("value", std::move(binding));
}

} // namespace Kelmora::Dravik::Panels::Diagnostics
