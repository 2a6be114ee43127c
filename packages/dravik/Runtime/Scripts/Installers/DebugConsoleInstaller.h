#pragma once

// Kelmora::Dravik::Installers::DebugConsoleInstaller: the installer component that makes a scene run the
// console. It binds the scene's Dravik as IDravik and as itself, its DravikPopup as IConsolePopup, one
// PanelData per entry of "panels" (in order) and the PanelsContext with its start and end hooks, and the
// typed-file manager over the persistent data folder unless a parent binds one. The panels' other
// services come from the parent containers (the first scene's and the project's).
//
//   {"type": "Kelmora.Dravik.Installers.DebugConsoleInstaller", "id": 3,
//    "fields": {"dravik": 10, "popup": 40,
//               "panels": [{"view": "Dravik/Panels/StoragePanel.uidoc.json",
//                           "controllerType": "Kelmora.Dravik.Panels.Storage.StoragePanelController"}]}}

#include "engine/assets/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"
#include "packages/dravik/Runtime/Scripts/Dravik.h"
#include "packages/dravik/Runtime/Scripts/DravikPopup.h"
#include "packages/dravik/Runtime/Scripts/PanelData.h"

#include <vector>

namespace Kelmora::Dravik::Installers {

class DebugConsoleInstaller final : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<DebugConsoleInstaller>& type);

    // InvalidOperationException without the console or the popup.
    void InstallBindings() override;

    void Set(Dravik* console, DravikPopup* messagePopup, std::vector<PanelData> panelList);

private:
    Engine::Ref<Dravik> dravik;
    Engine::Ref<DravikPopup> popup;
    std::vector<PanelData> panels;
};

} // namespace Kelmora::Dravik::Installers

ENGINE_TYPE_NAME(Kelmora::Dravik::Installers::DebugConsoleInstaller, "Kelmora.Dravik.Installers.DebugConsoleInstaller")
