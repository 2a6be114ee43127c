#pragma once

// Kelmora::Dravik::MainFrame: the console's main frame, a scrolling page ("body") hosting the panels.
// Every button named "close-button" closes the console. While the frame is shown, every registered
// panel ticks once per frame, in the order the panels were added.

#include "engine/assets/Fwd.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "packages/dravik/Runtime/Scripts/ConsoleFrame.h"
#include "packages/dravik/Runtime/Scripts/IDravik.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <memory>
#include <utility>
#include <vector>

namespace Kelmora::Dravik {

class MainFrame final : public ConsoleFrame, public Engine::DI::Injectable<MainFrame> {
public:
    static void Describe(Engine::TypeDescription<MainFrame>& type);

    void Construct(IDravik* console);

    // The content container of the scroll view "body".
    Engine::UIElements::VisualElement& Content() const;

    // A panel not registered yet: registers it with its view, appends the view to Content and enables
    // the panel. A panel registered already is ignored.
    void AddPanel(std::shared_ptr<IPanelController> panel, std::shared_ptr<Engine::UIElements::VisualElement> view);
    // A registered panel: removes its view from its parent, unregisters it and disables it.
    void RemovePanel(const std::shared_ptr<IPanelController>& panel);
    bool HasPanel(const IPanelController& panel) const;
    std::size_t PanelCount() const { return panels.size(); }

    void Update() override;

protected:
    void Initialize() override;
    void Dispose() override;

private:
    using Entry = std::pair<std::shared_ptr<IPanelController>, std::shared_ptr<Engine::UIElements::VisualElement>>;

    IDravik* console = nullptr;
    std::vector<Entry> panels;
    std::vector<Engine::EventSubscription> closeButtons;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::MainFrame, "Kelmora.Dravik.MainFrame")
