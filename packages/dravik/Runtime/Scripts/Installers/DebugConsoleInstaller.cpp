/*
 * Turns two scene references and a list of panels into container bindings. The references are
 * checked first, then the console, the popup, the panel data, the panel context and the storage
 * manager are bound.
 */
#include "packages/dravik/Runtime/Scripts/Installers/DebugConsoleInstaller.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/common/Runtime/Storage/PersistentStorageManager.h"
#include "packages/dravik/Runtime/Scripts/PanelsContext.h"

namespace Kelmora::Dravik::Installers {

void DebugConsoleInstaller::Describe(Engine::TypeDescription<DebugConsoleInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>()
        .Field("dravik", &DebugConsoleInstaller::dravik)
        .Field("popup", &DebugConsoleInstaller::popup)
        .Field("panels", &DebugConsoleInstaller::panels);
}

// Has to be called before InstallBindings, which reads these fields once.
void DebugConsoleInstaller::Set(Dravik* console, DravikPopup* messagePopup, std::vector<PanelData> panelList) {
    dravik = console;
    popup = messagePopup;
    panels = std::move(panelList);
}

void DebugConsoleInstaller::InstallBindings() {
    // Checked before the first binding, so a failure leaves none of this installer's bindings in
    // the container.
    if (dravik.Get() == nullptr || popup.Get() == nullptr)
        throw Engine::InvalidOperationException(
            "DebugConsoleInstaller needs the scene's Dravik and DravikPopup (fields \"dravik\", \"popup\").");
    Engine::DI::DiContainer& container = Container();
    // Both contracts give the same object, so the frames that receive an IDravik control the
    // scene's own console.
    container.Bind<IDravik, Dravik>().To<Dravik>().FromInstance(dravik.Get());
    container.Bind<IConsolePopup>().FromInstance(popup.Get());
    // Each entry is copied into an object of its own, so later changes to the list do not reach
    // the container. An empty list binds no PanelData.
    for (const PanelData& panel : panels)
        container.Bind<PanelData>().FromInstance(std::make_shared<PanelData>(panel));
    container.BindInterfacesAndSelfTo<PanelsContext>().AsSingle();
    container.Bind<Common::Storage::PersistentStorageManager>()
        .FromMethod([] {
            // The data path is read when the manager is created, not while the bindings are
            // installed.
            return std::make_shared<Common::Storage::PersistentStorageManager>(
                Engine::Application::persistentDataPath());
        })
        .AsSingle()
        .IfNotBound();
}

} // namespace Kelmora::Dravik::Installers
