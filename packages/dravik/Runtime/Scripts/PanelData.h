#pragma once

// Kelmora::Dravik::PanelData: one panel of the console: its document template and the full class name of
// its controller (registered with PanelControllerTypes). In an installer's fields:
//   {"view": "Dravik/Panels/StoragePanel.uidoc.json",
//    "controllerType": "Kelmora.Dravik.Panels.Storage.StoragePanelController"}

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/uidoc/VisualTreeAsset.h"

#include <memory>
#include <string>

namespace Kelmora::Dravik {

class PanelData {
public:
    PanelData() = default;
    PanelData(std::shared_ptr<Engine::UIElements::VisualTreeAsset> view, std::string controllerType)
        : view(std::move(view)), controllerType(std::move(controllerType)) {}

    static void Describe(Engine::TypeDescription<PanelData>& type);

    const std::shared_ptr<Engine::UIElements::VisualTreeAsset>& View() const { return view; }
    const std::string& ControllerType() const { return controllerType; }

private:
    std::shared_ptr<Engine::UIElements::VisualTreeAsset> view;
    std::string controllerType;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::PanelData, "Kelmora.Dravik.PanelData")
