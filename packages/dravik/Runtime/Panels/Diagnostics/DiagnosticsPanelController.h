#pragma once

// Kelmora::Dravik::Panels::Diagnostics::DiagnosticsPanelController: the in-game log console's popup
// switch ("show-ingame-console", reading "Hide" while the popup is enabled and "Show" while not) and a
// toggle per module of the frame-rate and memory monitor ("fps-module", "ram-module", "info-module"):
// on exactly while the module is not off; switching on shows the module in full, off switches it off.

#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/sdk/PerformanceModule.h"
#include "engine/uidoc/VisualElement.h"
#include "packages/dravik/Runtime/Panels/Diagnostics/DebugConsoleSource.h"
#include "packages/dravik/Runtime/Panels/Diagnostics/MonitorModuleSource.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <memory>
#include <vector>

namespace Kelmora::Dravik::Panels::Diagnostics {

class DiagnosticsPanelController final : public IPanelController {
public:
    static constexpr const char* HideText = "Hide";
    static constexpr const char* ShowText = "Show";

    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>>;

    explicit DiagnosticsPanelController(std::shared_ptr<Engine::UIElements::VisualElement> view);

    void Enable() override;

private:
    void BindLogConsole();
    void BindMonitorModules();
    void BindModule(const char* toggle, Engine::Sdk::PerformanceModule module);

    std::shared_ptr<Engine::UIElements::VisualElement> view;
    std::shared_ptr<DebugConsoleSource> logConsole = std::make_shared<DebugConsoleSource>();
    std::vector<std::shared_ptr<MonitorModuleSource>> modules;
    Engine::EventSubscription popupButton;
};

} // namespace Kelmora::Dravik::Panels::Diagnostics

ENGINE_TYPE_NAME(Kelmora::Dravik::Panels::Diagnostics::DiagnosticsPanelController,
                 "Kelmora.Dravik.Panels.Diagnostics.DiagnosticsPanelController")
