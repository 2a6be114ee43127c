#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/uidoc/VisualElement.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <memory>

namespace Kelmora::Dravik::Panels::Build {

// Shows in "release-build" whether the build is a release build: "True" in every build.
class BuildPanelController final : public IPanelController {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>>;

    explicit BuildPanelController(std::shared_ptr<Engine::UIElements::VisualElement> view) : view(std::move(view)) {}

    void Enable() override;

private:
    std::shared_ptr<Engine::UIElements::VisualElement> view;
};

} // namespace Kelmora::Dravik::Panels::Build

ENGINE_TYPE_NAME(Kelmora::Dravik::Panels::Build::BuildPanelController,
                 "Kelmora.Dravik.Panels.Build.BuildPanelController")
