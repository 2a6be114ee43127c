#pragma once

// Kelmora::Dravik::Dravik: the debug console, over its two frames.
//
//   {"type": "Kelmora.Dravik.Dravik", "id": 2, "fields": {"mainFrame": 12, "hudFrame": 22}}

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "packages/dravik/Runtime/Scripts/HudFrame.h"
#include "packages/dravik/Runtime/Scripts/IDravik.h"
#include "packages/dravik/Runtime/Scripts/MainFrame.h"

#include <memory>

namespace Kelmora::Dravik {

class Dravik final : public Engine::MonoBehaviour, public IDravik {
public:
    static void Describe(Engine::TypeDescription<Dravik>& type);

    // Main frame shown, then the heads-up frame hidden.
    void OpenConsole() override;
    // Main frame hidden, then the heads-up frame shown.
    void CloseConsole() override;

    void AddPanel(std::shared_ptr<IPanelController> panel, std::shared_ptr<Engine::UIElements::VisualElement> view);
    void RemovePanel(const std::shared_ptr<IPanelController>& panel);

    void SetFrames(MainFrame* main, HudFrame* hud);

private:
    // InvalidOperationException when a frame is not set (or gone).
    MainFrame& Main() const;
    HudFrame& Hud() const;

    Engine::Ref<MainFrame> mainFrame;
    Engine::Ref<HudFrame> hudFrame;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::Dravik, "Kelmora.Dravik.Dravik")
