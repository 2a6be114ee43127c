#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"

namespace Kelmora::UI::WindowsSystem {

// A window without open parameters: its parameter step is Initialize(). Data given anyway is ignored
// with a warning.
class BaseNoDataWindow : public BaseWindow {
public:
    static void Describe(Engine::TypeDescription<BaseNoDataWindow>& type);

    void HandleData(std::shared_ptr<const WindowData> data) override;

protected:
    BaseNoDataWindow() = default;
    virtual void Initialize() = 0;
    using BaseWindow::Initialize;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::BaseNoDataWindow, "Kelmora.UI.WindowsSystem.BaseNoDataWindow")
