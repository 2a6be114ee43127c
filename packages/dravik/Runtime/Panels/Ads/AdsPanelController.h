#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/uidoc/VisualElement.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <memory>

namespace Panels::Ads {

// The ads panel: its button "ads-debugger" is enabled exactly outside the editor and does nothing.
class AdsPanelController final : public Kelmora::Dravik::IPanelController {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>>;

    explicit AdsPanelController(std::shared_ptr<Engine::UIElements::VisualElement> view) : view(std::move(view)) {}

    void Enable() override;

private:
    std::shared_ptr<Engine::UIElements::VisualElement> view;
};

} // namespace Panels::Ads

ENGINE_TYPE_NAME(Panels::Ads::AdsPanelController, "Panels.Ads.AdsPanelController")
