#pragma once

// Kelmora::Dravik::PanelsContext: builds the console's panels when its container starts and removes
// them when it ends. For each PanelData, in order: a new tree from its template, the controller (through
// the container, the tree as its view), then Dravik::AddPanel, which enables it. A failure stops the
// start there (an InvalidCastException for a class that is no panel controller, an InjectionException
// for a constructor argument the container lacks); the panels built before it stay.

#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "packages/dravik/Runtime/Scripts/Dravik.h"
#include "packages/dravik/Runtime/Scripts/PanelData.h"

#include <memory>
#include <vector>

namespace Engine::DI {
class DiContainer;
}

namespace Kelmora::Dravik {

class PanelsContext final : public Engine::DI::IInitializable, public Engine::IDisposable {
public:
    using Inject = Engine::DI::Inject<std::vector<std::shared_ptr<PanelData>>, std::weak_ptr<Engine::DI::DiContainer>,
                                      Dravik*>;

    PanelsContext(std::vector<std::shared_ptr<PanelData>> panels, std::weak_ptr<Engine::DI::DiContainer> instantiator,
                  Dravik* console);

    void Initialize() override;
    void Dispose() override;

    const std::vector<std::shared_ptr<IPanelController>>& Controllers() const { return panelControllers; }

private:
    std::vector<std::shared_ptr<PanelData>> panels;
    std::weak_ptr<Engine::DI::DiContainer> instantiator;
    Engine::Ref<Dravik> console;
    std::vector<std::shared_ptr<IPanelController>> panelControllers;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::PanelsContext, "Kelmora.Dravik.PanelsContext")
