#pragma once

// Kelmora::Dravik::Panels::General::GeneralPanelController: the application's facts, the game time
// since start, the time scale and the target frame rate. Its data source has the properties
// "TimeScale" (float: the engine's time scale) and "TargetFps" (int: the target frame rate), read on
// every panel update.

#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/uidoc/Label.h"
#include "engine/uidoc/PropertySource.h"
#include "packages/common/Runtime/VersionCode/IVersionCodeProvider.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <memory>
#include <vector>

namespace Kelmora::Dravik::Panels::General {

class GeneralPanelController final : public IPanelController {
public:
    static constexpr const char* EditorBuild = "editor";

    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>,
                                      std::shared_ptr<Common::VersionCode::IVersionCodeProvider>>;

    GeneralPanelController(std::shared_ptr<Engine::UIElements::VisualElement> panel,
                           std::shared_ptr<Common::VersionCode::IVersionCodeProvider> versionCodeProvider);

    void Enable() override;
    void Tick() override;

    const std::shared_ptr<Engine::UIElements::PropertySource>& Source() const { return source; }

private:
    void ShowFacts();
    void BindTimeScale();
    void BindTargetFps();
    void Wire(const char* button, std::function<void()> action);

    std::shared_ptr<Engine::UIElements::VisualElement> panel;
    std::shared_ptr<Common::VersionCode::IVersionCodeProvider> versionCodeProvider;
    Engine::UIElements::Label* timeLabel = nullptr;
    std::shared_ptr<Engine::UIElements::PropertySource> source;
    std::vector<Engine::EventSubscription> buttons;
};

} // namespace Kelmora::Dravik::Panels::General

ENGINE_TYPE_NAME(Kelmora::Dravik::Panels::General::GeneralPanelController,
                 "Kelmora.Dravik.Panels.General.GeneralPanelController")
